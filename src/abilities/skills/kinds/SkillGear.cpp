/*
 * Turns the size of the die's group into damage. Seating and leaving both ask the board analysis
 * for a recount, and OnConnectRefresh stores a group's size here and on the die and swaps the cog
 * to match.
 */
#include "abilities/skills/kinds/SkillGear.h"

#include "abilities/effects/Effects.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"

int SkillGear::CalcuIncreForUpgrade() const {
    return diceGo ? GainPerSecond(kBonusPerGear, {diceGo->attack, Pips()}) : 0;
}

void SkillGear::OnConnectRefresh(int groupSize) {
    connectNum = groupSize;
    diceGo->gearConnectNum = groupSize;
    morphEffect.ReturnToPool();
    if (groupSize <= 1) return;

    auto& cog = ExpressionModule::ShowOn<Effect_MR_Gear>(*diceGo->effectNodeAvatar);
    cog.SetConnectNum(groupSize);
    morphEffect = cog;
}

void SkillGear::DeInit() {
    OnConnectRefresh(0);
    RecountGroups();
}

int SkillGear::Damage(const DiceGo& die) const {
    // With a damageScl of 0.1 and an attackScl of 0, a group of 3 hits for 1.2 times the attack.
    const float factor = die.attackScl + damageScl * static_cast<float>(connectNum - 1) + 1;
    return FloorToInt(factor * static_cast<float>(die.attack));
}

void SkillGear::RecountGroups() const {
    Host().analyze->gearAnalyze.RefreshGearConnectNum();
}
