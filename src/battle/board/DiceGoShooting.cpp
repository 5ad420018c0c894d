/*
 * Paces a die's fire. OnUpdate holds back until the interval has passed, Shot picks a target anew
 * for the shot by the die's detectType, and the skill then runs on the die. The skill runs even
 * when no target was found, so enermy may be null at that point.
 */
#include "abilities/buffs/AfflictionBuffs.h"
#include "abilities/skills/ISkill.h"
#include "abilities/skills/SkillModule.h"
#include "app/config/beans/DiceSummaryBean.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Time.h"
#include "framework/collections/ListExtension.h"

void DiceGo::OnUpdate() {
    // A die that has left the board in this tick still hears it.
    if (isRecycled || isSlient) return;
    // The test is strict: with an interval of 1 and a last shot at 10, the die still waits at 11
    // and fires at the first tick after that.
    if (Time::Now() - lastShotTime <= shotInterval || BattleModule::IsPaused()) return;
    lastShotTime = Time::Now();
    Shot();
}

void DiceGo::Shot() {
    if (summary->attackType == AffectEnum::AFFECT_SUPPORT) return;
    SeekEnermy();
    skill->RunOnNormal(*this);
}

void DiceGo::SeekEnermy() {
    SetEnermy(PickTarget());
}

void DiceGo::SetEnermy(VirusGo* target) {
    enermy = target;
}

VirusGo* DiceGo::PickTarget() const {
    // Settles the empty lane here, so that GetRandomItem has something to draw from.
    if (host->Lane().empty()) return nullptr;
    const SkillEnum ability = SkillModule::GetSkillEnumOfSkill(*skill);
    switch (summary->detectType) {
        case DetectEnum::DETECT_FRONT: return host->FrontVirus();
        case DetectEnum::DETECT_STRONG: return host->GetMaxHPEnemy();
        case DetectEnum::DETECT_RANDOM: return GetRandomItem(host->Lane());
        case DetectEnum::DETECT_ICE_FRONT: return host->GetEnemyForIce();
        // Each skill looks for a virus without its own buff; any other skill gets null here.
        case DetectEnum::DETECT_NOBUFF_FRONT:
            if (ability == SkillEnum::SKILL_ABSORB) return host->GetNoBuffOrFirstEnemy<MonsterBuffAbsorb>();
            return ability == SkillEnum::SKILL_POISON ? host->GetNoBuffOrFirstEnemy<MonsterBuffPoison>() : nullptr;
        case DetectEnum::DETECT_NOBUFF:
            if (ability == SkillEnum::SKILL_ABSORB) return host->GetNoBuffEnemy<MonsterBuffAbsorb>();
            return ability == SkillEnum::SKILL_INFECT ? host->GetNoBuffEnemy<MonsterBuffInfect>() : nullptr;
        default: return nullptr;
    }
}
