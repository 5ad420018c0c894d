/*
 * Makes skills from their enum value and finds the dice that matter to them. A table holds one
 * pool function for each value, and GetSkillOfEnum uses the value as the index, then stamps it on
 * the skill. Other code recognises a skill by that stamp. The two searches share one comparison
 * and differ only in which dice they visit.
 */
#include "abilities/skills/SkillModule.h"

#include <array>

#include "abilities/skills/kinds/AddedHurtSkills.h"
#include "abilities/skills/kinds/AuraSkills.h"
#include "abilities/skills/kinds/ComboSkills.h"
#include "abilities/skills/kinds/DamageRuleSkills.h"
#include "abilities/skills/kinds/FieldSkills.h"
#include "abilities/skills/kinds/MergeSkills.h"
#include "abilities/skills/kinds/PeriodicSkills.h"
#include "abilities/skills/kinds/SkillAtomic.h"
#include "abilities/skills/kinds/SkillFlame.h"
#include "abilities/skills/kinds/SkillGale.h"
#include "abilities/skills/kinds/SkillGear.h"
#include "abilities/skills/kinds/SkillGun.h"
#include "abilities/skills/kinds/SkillHolySword.h"
#include "abilities/skills/kinds/SkillLaser.h"
#include "abilities/skills/kinds/SkillLunar.h"
#include "abilities/skills/kinds/SkillSlots.h"
#include "abilities/skills/kinds/SkillSolar.h"
#include "abilities/skills/kinds/SkillStar.h"
#include "abilities/skills/kinds/SkillTyphoon.h"
#include "abilities/skills/kinds/SpeedSkills.h"
#include "app/dice/DiceModule.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/fighters/Fighter.h"
#include "framework/collections/ListExtension.h"

namespace {

// Returning the base class gives every instance the same function type, so that their addresses
// fit into one array.
template <class Skill>
ISkill& PopSkill() {
    return PoolHelper::PopSimple<Skill>();
}

// Builds the table at compile time, one entry for each type, in the order in which the types are
// given.
template <class... Skills>
constexpr std::array kSkillPoppers = {&PopSkill<Skills>...};

// In the order of SkillEnum.
constexpr auto& SkillEnums =
    kSkillPoppers<SkillFire, SkillElect, SkillWind, SkillPoison, SkillIce, SkillIron, SkillBroken, SkillGamble,
                  SkillLock, SkillMine, SkillLight, SkillGale, SkillThorn, SkillCrack, SkillDeath, SkillTeleport,
                  SkillMetastasis, SkillInfect, SkillEnergy, SkillArrow, SkillNuclear, SkillRemodeledElect, SkillGear,
                  SkillWave, SkillLaser, SkillHolySword, SkillSolar, SkillGun, SkillTyphoon, SkillCombo, SkillAtomic,
                  SkillJoker, SkillGrowth, SkillSummoner, SkillAssassin, SkillSupplement, SkillSacrifice, SkillAbsorb,
                  SkillTime, SkillFlame, SkillCritical, SkillHell, SkillLandMine, SkillMimic, SkillSwitch,
                  SkillSandSwamp, SkillShield, SkillBlizzard, SkillLunar, SkillFlow, SkillStar, SkillJokerHalf,
                  SkillGrowthHalf, SkillSummonerHalf, SkillComboHalf, SkillSlots, SkillRollWood>;
// A skill missing from the list or added twice breaks the build. Two skills in each other's place
// do not, so a new one must go exactly where its enum value stands.
static_assert(SkillEnums.size() == static_cast<size_t>(SkillEnum::SKILL_ROLL_WOOD) + 1);

// Updates the caller's pointer in place. With 2, 3 and 3 pips the first 3 stays, because an equal
// count does not replace it.
void KeepIfMorePips(DiceGo*& best, DiceGo& die, DiceEnum kind) {
    if (die.diceEnum == kind && (!best || die.mergeLv > best->mergeLv)) best = &die;
}

}  // namespace

ISkill& SkillModule::GetSkillOfEnum(SkillEnum skillEnum) {
    // As an unsigned number, a negative value becomes a huge one, so the single comparison below
    // rejects values off either end of the table.
    const auto index = static_cast<unsigned>(skillEnum);
    const bool isKnown = index < SkillEnums.size();
    ISkill& skill = isKnown ? SkillEnums[index]() : PopSkill<SkillNormal>();
    // An unknown value is not kept. The skill is stamped as SKILL_BROKEN, so later comparisons
    // meet only values from the table.
    skill.skillEnum = isKnown ? skillEnum : SkillEnum::SKILL_BROKEN;
    return skill;
}

SkillEnum SkillModule::GetSkillEnumOfSkill(const ISkill& skill) {
    return skill.skillEnum;
}

DiceGo* SkillModule::GetMaxMergeLvDiceGo(const Fighter& host, DiceEnum diceEnumSrc) {
    DiceGo* best = nullptr;
    for (DiceGo* die : host.diceGos) KeepIfMorePips(best, *die, diceEnumSrc);
    return best;
}

DiceGo* SkillModule::GetMaxMergeLvDiceGoInNearby(DiceGo& diceGo, DiceEnum diceEnumSrc) {
    // A die without a station, such as one unseated during a merge, has no neighbours to search.
    if (!diceGo.diceStation) return nullptr;
    DiceGo* best = nullptr;
    DiceModule::FindInNearbyAndDo(*diceGo.diceStation, [&](DiceGo& die) { KeepIfMorePips(best, die, diceEnumSrc); });
    return best;
}

DiceEnum SkillModule::RandomDeckKind(const Fighter& host) {
    // The draw is over the deck's items, so the dice on the board have no influence on it.
    return GetRandomItem(host.data->Items()).type;
}
