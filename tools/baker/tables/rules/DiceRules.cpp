/*
 * Checks the dice tables in the order in which they depend on each other. The costs tell how many
 * levels a die of each rarity can gain; with that, Reach works out how far a number can drift over
 * levels, power-ups and pips, and the rules test its two ends. The summary rows use this for the
 * shot interval, the skill rows for each parameter, whose meaning comes from the list in
 * ParametersOf. The skill rules find a die's rarity by its position in the summary table.
 */
#include <map>
#include <vector>

#include "app/config/beans/DiceCostBean.h"
#include "app/config/beans/DiceDetailBean.h"
#include "app/config/beans/DiceSummaryBean.h"
#include "app/config/beans/SkillBean.h"
#include "baker/tables/rules/Rules.h"

namespace {

// What an ability takes a parameter for. It multiplies a PerPip one by the die's pips itself.
enum class Unit { Amount, PerPip, Seconds, Fraction };

// The parameters that a kind's ability reads, in order.
std::vector<Unit> ParametersOf(DiceEnum kind) {
    using enum DiceEnum;
    using enum Unit;
    // The position in a list is the index of the parameter in the skill row, so the order matters.
    // A kind that reads no parameters has no entry. When an ability starts to read another
    // parameter, its list must grow too, or CheckSkill will reject the longer row.
    static const std::map<DiceEnum, std::vector<Unit>> kParameters = {
        {DICE_FIRE, {Amount}},
        {DICE_ELECT, {Amount}},
        {DICE_WIND, {Amount}},
        {DICE_POISON, {PerPip}},
        {DICE_ICE, {PerPip}},
        {DICE_IRON, {Amount}},
        {DICE_LOCK, {Fraction, Seconds}},
        {DICE_MINE, {Amount, Seconds}},
        {DICE_LIGHT, {PerPip}},
        {DICE_GALE, {Seconds, Seconds}},
        {DICE_THORN, {PerPip, Seconds}},
        {DICE_CRACK, {Amount}},
        {DICE_DEATH, {Fraction}},
        {DICE_TELEPORT, {Fraction}},
        {DICE_METASTASIS, {PerPip, Amount}},
        {DICE_INFECT, {PerPip, Seconds}},
        {DICE_ENERGY, {Fraction}},
        {DICE_ARROW, {Amount}},
        {DICE_NUCLEAR, {PerPip, Amount}},
        {DICE_REMODELED_ELECT, {Amount}},
        {DICE_GEAR, {Amount}},
        {DICE_WAVE, {Amount}},
        {DICE_LASER, {Amount, Seconds}},
        {DICE_HOLY_SWORD, {Fraction, Fraction, Fraction}},
        {DICE_SOLAR, {Amount, Amount, Amount}},
        {DICE_GUN, {Fraction}},
        {DICE_TYPHOON, {Seconds, Seconds, Seconds}},
        {DICE_COMBO, {Amount}},
        {DICE_ATOMIC, {Fraction, Seconds}},
        {DICE_GROWTH, {Seconds}},
        {DICE_SACRIFICE, {PerPip}},
        {DICE_ABSORB, {Amount, Seconds}},
        {DICE_TIME, {Fraction, Amount}},
        {DICE_FLAME, {Fraction, Amount}},
        {DICE_CRITICAL, {PerPip}},
        {DICE_HELL, {PerPip}},
        {DICE_LANDMINE, {Fraction, Fraction}},
        {DICE_SAND_SWAMP, {Seconds, Seconds}},
        {DICE_SHIELD, {Seconds, Seconds}},
        {DICE_BLIZZARD, {PerPip, Seconds}},
        {DICE_LUNAR, {PerPip, PerPip, Fraction, Amount}},
        {DICE_FLOW, {PerPip, PerPip}},
        {DICE_STAR, {Amount, PerPip}},
        {DICE_JOKER_HALF, {Fraction}},
        {DICE_GROWTH_HALF, {Seconds, Fraction}},
        {DICE_SUMMONER_HALF, {Fraction}},
        {DICE_COMBO_HALF, {Amount}},
        {DICE_SLOTS, {Seconds, Amount, Seconds, Fraction}},
        {DICE_ROLL_WOOD, {Amount, Fraction}},
    };
    const auto found = kParameters.find(kind);
    return found == kParameters.end() ? std::vector<Unit>() : found->second;
}

// The least and the most that a number comes to over all levels, power-ups and pips.
struct Reach {
    // Each change is taken at its full extent, and falls go to least while rises go to most. As
    // every change is linear, no mix of levels, power-ups and pips lies outside the two. With base
    // 2, perLevel -0.1, perPip 0.5, 5 levels and 3 as the highest pips, least is 1.5 and most is
    // 3.
    Reach(float base, float perLevel, float perPowerUp, float perPip, int levels) : least(base), most(base) {
        Widen(perLevel * levels);
        // The first power-up level and the first pip are the base itself, hence one step fewer
        // than the maximum.
        Widen(perPowerUp * (GameConfig::MAX_UPGRADE_LV - 1));
        Widen(perPip * (GameConfig::MAX_MERGE_LV - 1));
    }

    // The conditional picks the member itself, not a copy, so the addition changes least or most.
    void Widen(float change) { (change < 0 ? least : most) += change; }

    float least;
    float most;
};

// How many levels a new die of the rarity can still gain.
int LevelsToGain(const Table<DiceCostBean>& costs, RareEnum rarity) {
    // Free levels cost no chips and are not counted: with chip costs of 0, 0, 2 and 5, there are 2
    // levels to gain. This relies on the rule in CheckCosts that only the lowest levels are free.
    return std::ranges::count_if(costs,
                                 [&](const DiceCostBean& row) { return row.rare == rarity && row.chipCostLvUp > 0; });
}

void CheckCosts(const Table<DiceCostBean>& costs) {
    // Each rarity is picked out of the whole table by itself, so the rows of different rarities
    // may be mixed, as long as each rarity's own levels are in order.
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        int level = 0;
        bool isPriced = false;
        for (const DiceCostBean& row : costs) {
            if (row.rare != rarity) continue;
            // The increment has to happen for each row of the rarity, as level also serves as the
            // row count below. After a gap, as in 1, 2, 4, 5, the rows from 4 on are all reported.
            costs.Require(row, row.lv == ++level, "a rarity's levels must count up from 1");
            costs.Require(row, row.lv != 1 || (row.chipCostLvUp == 0 && row.crtLvUp == 0),
                          "level 1 costs no chips and adds no critical damage");
            // Once a level has had a price, the later ones need at least 1 chip: costs of 0, 0, 2,
            // 0 fail at the fourth level.
            costs.Require(row, row.chipCostLvUp >= (isPriced ? 1 : 0) && row.coinCostLvUp >= 0,
                          "only the lowest levels may be free");
            isPriced |= row.chipCostLvUp > 0;
        }
        // No level may be free after a priced one, so isPriced at the end means that the last
        // level has a price.
        costs.Require(level == GameConfig::MAX_LV && isPriced,
                      fmt::format("{} needs {} levels, and a price on the last", EnumName(rarity), GameConfig::MAX_LV));
    }
}

// Some ways of aiming find a target only for the abilities that they were made for.
bool CanAim(const DiceSummaryBean& row) {
    using enum DiceEnum;
    // DETECT_NONE suits support dice and two kinds that need no target, while DETECT_WEAK suits no
    // kind at all. The default lets the remaining ways of aiming through and rejects a number that
    // is not in the enum.
    switch (row.detectType) {
        case DetectEnum::DETECT_NONE:
            return row.attackType == AffectEnum::AFFECT_SUPPORT || IsOneOf(row.ID, {DICE_THORN, DICE_LANDMINE});
        case DetectEnum::DETECT_STRONG: return IsOneOf(row.ID, {DICE_IRON, DICE_METASTASIS});
        case DetectEnum::DETECT_NOBUFF_FRONT: return IsOneOf(row.ID, {DICE_ABSORB, DICE_POISON});
        case DetectEnum::DETECT_NOBUFF: return IsOneOf(row.ID, {DICE_ABSORB, DICE_INFECT});
        case DetectEnum::DETECT_WEAK: return false;
        default: return IsEnumerator(row.detectType);
    }
}

// Whether the kind's ability does its work without the die ever shooting.
bool WorksWithoutShots(DiceEnum kind) {
    using enum DiceEnum;
    // CheckSummary asks this for support dice only. A kind that is added here must not depend on a
    // shot, or it would do nothing as a support die.
    return IsOneOf(
        kind, {DICE_MINE,          DICE_LIGHT,    DICE_METASTASIS, DICE_NUCLEAR,    DICE_ATOMIC,     DICE_JOKER,
               DICE_GROWTH,        DICE_SUMMONER, DICE_ASSASSIN,   DICE_SUPPLEMENT, DICE_SACRIFICE,  DICE_TIME,
               DICE_CRITICAL,      DICE_HELL,     DICE_MIMIC,      DICE_SWITCH,     DICE_SAND_SWAMP, DICE_SHIELD,
               DICE_BLIZZARD,      DICE_LUNAR,    DICE_FLOW,       DICE_STAR,       DICE_JOKER_HALF, DICE_GROWTH_HALF,
               DICE_SUMMONER_HALF, DICE_SLOTS});
}

// levels must be the number that the row's own rarity can gain, since it sets how far the shot
// interval can move.
void CheckSummary(const Table<DiceSummaryBean>& dice, const DiceSummaryBean& row, int levels) {
    const int kind = ToInt(row.ID);
    // The kind's number doubles as the text id of its name and as its skill type.
    dice.Require(row, row.name == kind && ToInt(row.skillType) == kind, "name and skillType must be the kind's own");
    dice.RequireText(row, row.name);
    dice.RequireText(row, row.desc);
    dice.RequireSprite(row, "HeroAtlas", row.path + "_body01");
    dice.Require(row, IsEnumerator(row.rare) && IsEnumerator(row.attackType), "unknown rare or attackType");
    dice.Require(row, row.rare == RareEnum::RARE_NORMAL || !(IsStarter(kind) || row.ID == DiceEnum::DICE_POISON),
                 "the starter dice and the tutorial's die must be RARE_NORMAL");
    dice.Require(row, CanAim(row), "this detectType would never find the die a target");
    if (row.attackType == AffectEnum::AFFECT_SUPPORT) {
        dice.Require(row, WorksWithoutShots(row.ID),
                     "this ability acts when the die shoots, which support dice never do");
    } else {
        // Support dice have no interval to check. For the others it is the least value that
        // counts, as upgrades may shorten the interval down to 0 or past it.
        const Reach interval(row.attackSpdBase, row.attackSpdBaseLvUp, row.attackSpdBaseUpgradeUp,
                             row.attackSpdBaseMergeLvUp, levels);
        dice.Require(row, interval.least > 0, "the shot interval must stay above 0");
    }
}

void CheckSkill(const Table<SkillBean>& skills, const SkillBean& row, int levels) {
    const std::vector<Unit> units = ParametersOf(static_cast<DiceEnum>(row.ID));
    // An empty cell reads as one entry, so a kind without parameters has one too.
    const size_t count = std::max<size_t>(units.size(), 1);
    // A set drops repeats, so it equals the one expected length only if all six lists have it.
    // Five lists of 2 and one of 3 give the set 2, 3, which fails.
    const std::set lengths = {row.param.size(),        row.paramLvUp.size(),   row.paramUpgradeUp.size(),
                              row.paramMergeUp.size(), row.paramFormat.size(), row.paramName.size()};
    // The loop below indexes all of the lists by the same i, so it must not run on lists of
    // unequal length.
    if (!skills.Require(row, lengths == std::set{count}, fmt::format("each list must have {} entries", count))) return;

    // The loop runs over units and not over count, so the single empty entry of a kind without
    // parameters is not judged.
    for (size_t i = 0; i < units.size(); ++i) {
        const auto require = [&](bool holds, std::string_view rule) {
            skills.Require(row, holds, fmt::format("parameter {} {}", i, rule));
        };
        // A fraction with base 0.5 that gains 0.06 a level over 10 levels reaches 1.1 and is
        // reported, though the base alone looks fine.
        const Reach reach(row.param[i], row.paramLvUp[i], row.paramUpgradeUp[i], row.paramMergeUp[i], levels);
        require(reach.least >= 0, "must never fall below 0");
        require(units[i] != Unit::Seconds || reach.least > 0, "is a time and must stay above 0");
        require(units[i] != Unit::Fraction || reach.most <= 1, "is a fraction and must never exceed 1");
        // The ability multiplies the value by the pips, so a gain for each pip on top would count
        // them twice.
        require(units[i] != Unit::PerPip || row.paramMergeUp[i] == 0, "already counts for each pip: no paramMergeUp");
        // A 0 means that the parameter has no name to show.
        if (row.paramName[i] != 0) skills.RequireText(row, row.paramName[i]);
    }
}

}  // namespace

// The costs have to be read and checked first, for LevelsToGain depends on them in both loops
// below.
void CheckDiceTables(TableSet& tables) {
    const auto costs = tables.Read<DiceCostBean>();
    CheckCosts(costs);

    const auto dice = tables.Read<DiceSummaryBean>();
    RequireRowCount(dice, kDiceKindCount);
    RequireCounting(dice, &DiceSummaryBean::ID, 0);
    for (const DiceSummaryBean& row : dice) CheckSummary(dice, row, LevelsToGain(costs, row.rare));

    const auto skills = tables.Read<SkillBean>();
    RequireRowCount(skills, kDiceKindCount);
    RequireCounting(skills, &SkillBean::ID, 0);
    // The ID serves as an index into dice, which holds because that table counts its IDs up from
    // 0. An ID outside the table throws std::out_of_range, which TableJobs lets pass only if a
    // problem has been noted, so the checks of count and order come before this loop.
    for (const SkillBean& row : skills) CheckSkill(skills, row, LevelsToGain(costs, dice[row.ID].rare));

    // This table has no fixed row count, unlike the two above.
    RequireCounting(tables.Read<DiceDetailBean>(), &DiceDetailBean::ID, 0);
}
