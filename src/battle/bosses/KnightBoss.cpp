/*
 * Swaps the defender's dice every ten seconds, the first time two seconds after the spawn.
 * GenKnightDice works from a host, a station and a level alone, so it can be called without a
 * Knight.
 */
#include "battle/bosses/KnightBoss.h"

#include "abilities/effects/Effects.h"
#include "abilities/skills/ISkill.h"
#include "abilities/skills/SkillModule.h"
#include "app/dice/DiceModule.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "battle/lane/VirusGo.h"

namespace {

constexpr float kChangeInterval = 10;

}  // namespace

void KnightBoss::OnActivated() {
    CastEvery(kChangeInterval, {this, &KnightBoss::ChangeDice});
}

void KnightBoss::ChangeDice() {
    ExpressionModule::ShowOn<Effect_BS_ChangeSF>(*owner->effectNode);
    for (DiceGo* dice : DefendingDice()) {
        dice->skill->RunOnAttacked(*dice);
        // The old die leaves before the new one is made, because GenDice is given the same
        // station.
        dice->ReturnToPool();
        GenKnightDice(Defender(), *dice->diceStation, dice->mergeLv);
    }
    BeginCast();
}

void KnightBoss::GenKnightDice(Fighter& host, DiceStation& station, int mergeLv) {
    const DiceEnum kind = SkillModule::RandomDeckKind(host);
    const DiceGo& changeling = DiceModule::Instance().GenDice(host, station, kind, mergeLv, false);
    ExpressionModule::ShowAt<Effect_BS_Change>(BattleModule::EffectRoot(), changeling.node.WorldPosition());
}
