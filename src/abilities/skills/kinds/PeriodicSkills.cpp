/*
 * Runs an action on a timer that RefreshData sets up: chilling a lane, earning SP or growing the
 * die. The slow, the SP and the chance are kept in fields that the action reads when it fires, so
 * a refresh between two runs already counts for the next one.
 */
#include "abilities/skills/kinds/PeriodicSkills.h"

#include <ranges>

#include "abilities/AbilitySound.h"
#include "abilities/buffs/MovementBuffs.h"
#include "abilities/effects/Effects.h"
#include "abilities/skills/SkillModule.h"
#include "app/config/GameConfig.h"
#include "app/dice/DiceModule.h"
#include "app/timers/TimerManager.h"
#include "app/util/Utils.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"

void SkillBlizzard::RefreshData() {
    blizzard = ParamPerPip(kSlow);
    Every(Param(kInterval), {this, &SkillBlizzard::FireBlizzard});
}

void SkillBlizzard::FireBlizzard() {
    for (VirusGo* virus : Host().Lane() | std::views::reverse) {
        // A virus can still be in the lane with no hit points left, and is passed over.
        if (virus->HP > 0) MonsterBuffIce::Chill(*virus, blizzard);
    }
    ExpressionModule::ShowOn<Effect_IV_Blizzard>(BattleModule::EffectRoot()).SetIsUp(!Host().isMe);
}

void SkillMine::RefreshData() {
    sp = WholeParam(kSp);
    spInterval = Param(kInterval);
    Every(spInterval, {this, &SkillMine::TryMine});
}

void SkillMine::TryMine() {
    Host().UpdateSPBalance(sp);
    // The SP is paid to either fighter, but only the local player hears and sees it.
    if (!Host().isMe) return;
    PlayAbilitySound(Host(), "Potions/skill/ImpackGetSP", AudioPlayType::Single);
    ExpressionModule::PopEffect<Effect_ID_Mine>().Show(BattleModule::EffectRoot(), DicePosition(), sp);
}

void GrowingSkill::Grow() {
    // A die at the limit stays as it is, kind included.
    if (Pips() >= GameConfig::MAX_MERGE_LV) return;
    Fighter& host = Host();
    DiceStation& station = *diceGo->diceStation;
    const int pips = Pips() + 1;
    const DiceEnum kind = SkillModule::RandomDeckKind(host);
    ExpressionModule::ShowAt<Effect_MR_Growth>(BattleModule::EffectRoot(), station.node.WorldPosition());
    // All that is needed from the die was copied to locals above, because from here on it belongs
    // to the pool and its station has to be free for the new one. Nothing below may read diceGo or
    // Pips().
    diceGo->ReturnToPool();
    DiceModule::Instance().GenDice(host, station, kind, pips);
}

void SkillGrowth::RefreshData() {
    // One run only. A refresh during the wait leaves the timer alone, so it neither restarts nor
    // shortens the growth.
    StartIfIdle(Param(kGrowthSeconds), {this, &SkillGrowth::Grow}, 1);
}

void SkillGrowthHalf::RefreshData() {
    successPr = Param(kChance);
    // Keeps trying at each interval after a failure. A refresh changes the chance of the next try,
    // but not the interval of a running timer.
    StartIfIdle(Param(kInterval), {this, &SkillGrowthHalf::TryGrow}, TimerManager::kEndless);
}

void SkillGrowthHalf::TryGrow() {
    if (Utils::SmallThanPr(successPr)) return Grow();
    ExpressionModule::ShowAt<Effect_ID_Fail>(BattleModule::EffectRoot(), DicePosition());
}
