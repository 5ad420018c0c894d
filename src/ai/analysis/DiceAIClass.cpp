/*
 * Answers the computer player's questions about a dice kind by looking it up in fixed tables. A
 * kind may stand in several tables, and one that a table leaves out gets the answer false, or no
 * limit from GetLimitCount. Nothing here depends on the battle except the boss flag that the
 * caller passes. A new kind has to be entered in the tables that suit it, or it counts as having
 * none of these traits.
 */
#include "ai/analysis/DiceAIClass.h"

#include <algorithm>
#include <array>

namespace DiceAIClass {
namespace {

using enum DiceEnum;

// The pips of these neighbours also decide which station is better when SameMergeLvAnalyze settles
// the direction of a merge.
constexpr std::array buffDice = {DICE_LUNAR, DICE_LIGHT, DICE_HELL, DICE_CRITICAL};

// Not the same as the shooting kinds: LIGHT, CRITICAL and HELL are here without being in
// attackDice, while GEAR, SOLAR and COMBO shoot but are left out.
constexpr std::array mergeNormal = {
    DICE_FIRE,       DICE_ELECT,    DICE_WIND,       DICE_POISON,   DICE_ICE,
    DICE_IRON,       DICE_BROKEN,   DICE_GAMBLE,     DICE_LOCK,     DICE_MINE,
    DICE_LIGHT,      DICE_GALE,     DICE_THORN,      DICE_CRACK,    DICE_DEATH,
    DICE_METASTASIS, DICE_INFECT,   DICE_ENERGY,     DICE_ARROW,    DICE_REMODELED_ELECT,
    DICE_WAVE,       DICE_LASER,    DICE_HOLY_SWORD, DICE_GUN,      DICE_TYPHOON,
    DICE_ABSORB,     DICE_CRITICAL, DICE_HELL,       DICE_LANDMINE, DICE_SAND_SWAMP,
    DICE_BLIZZARD,   DICE_FLOW,     DICE_STAR};

// Shares no kind with dangerJoker. A kind in neither table, such as LIGHT, gets false from both
// questions, so a caller must not take one answer as the opposite of the other.
constexpr std::array neverJoker = {DICE_ICE,   DICE_LOCK,   DICE_MINE,       DICE_CRACK,  DICE_TELEPORT, DICE_ABSORB,
                                   DICE_MIMIC, DICE_SWITCH, DICE_SAND_SWAMP, DICE_SHIELD, DICE_BLIZZARD, DICE_FLOW};

constexpr std::array dangerJoker = {
    DICE_FIRE, DICE_ELECT, DICE_WIND,       DICE_POISON, DICE_IRON,    DICE_BROKEN,          DICE_GAMBLE,
    DICE_GALE, DICE_THORN, DICE_DEATH,      DICE_ENERGY, DICE_ARROW,   DICE_REMODELED_ELECT, DICE_GEAR,
    DICE_WAVE, DICE_LASER, DICE_HOLY_SWORD, DICE_GUN,    DICE_TYPHOON, DICE_FLAME,           DICE_LANDMINE,
    DICE_STAR};

constexpr std::array attackDice = {DICE_FIRE,
                                   DICE_ELECT,
                                   DICE_WIND,
                                   DICE_POISON,
                                   DICE_ICE,
                                   DICE_IRON,
                                   DICE_BROKEN,
                                   DICE_GAMBLE,
                                   DICE_LOCK,
                                   DICE_MINE,
                                   DICE_GALE,
                                   DICE_THORN,
                                   DICE_CRACK,
                                   DICE_DEATH,
                                   DICE_TELEPORT,
                                   DICE_INFECT,
                                   DICE_ENERGY,
                                   DICE_ARROW,
                                   DICE_REMODELED_ELECT,
                                   DICE_GEAR,
                                   DICE_WAVE,
                                   DICE_LASER,
                                   DICE_HOLY_SWORD,
                                   DICE_SOLAR,
                                   DICE_GUN,
                                   DICE_TYPHOON,
                                   DICE_COMBO,
                                   DICE_ATOMIC,
                                   DICE_ABSORB,
                                   DICE_FLAME,
                                   DICE_LANDMINE,
                                   DICE_SAND_SWAMP,
                                   DICE_SHIELD,
                                   DICE_BLIZZARD,
                                   DICE_FLOW,
                                   DICE_STAR,
                                   DICE_COMBO_HALF};

// This table, puAssist and puNever have no kind in common, so at most one of the three power-up
// questions is true. A kind may be missing from all three, as TELEPORT is.
constexpr std::array puAttack = {
    DICE_FIRE,  DICE_ELECT,  DICE_WIND,  DICE_POISON,     DICE_IRON,   DICE_BROKEN,    DICE_GAMBLE,
    DICE_GALE,  DICE_THORN,  DICE_DEATH, DICE_INFECT,     DICE_ENERGY, DICE_ARROW,     DICE_REMODELED_ELECT,
    DICE_GEAR,  DICE_WAVE,   DICE_LASER, DICE_HOLY_SWORD, DICE_SOLAR,  DICE_GUN,       DICE_TYPHOON,
    DICE_COMBO, DICE_ATOMIC, DICE_FLAME, DICE_LANDMINE,   DICE_STAR,   DICE_COMBO_HALF};

constexpr std::array puAssist = {DICE_ICE,    DICE_LOCK,     DICE_MINE,     DICE_LIGHT, DICE_CRACK,
                                 DICE_ABSORB, DICE_TIME,     DICE_CRITICAL, DICE_HELL,  DICE_SAND_SWAMP,
                                 DICE_SHIELD, DICE_BLIZZARD, DICE_LUNAR,    DICE_FLOW};

constexpr std::array puNever = {DICE_METASTASIS, DICE_NUCLEAR,     DICE_JOKER,        DICE_GROWTH, DICE_SUMMONER,
                                DICE_ASSASSIN,   DICE_SUPPLEMENT,  DICE_SACRIFICE,    DICE_MIMIC,  DICE_SWITCH,
                                DICE_JOKER_HALF, DICE_GROWTH_HALF, DICE_SUMMONER_HALF};

// Overlaps mergeNormal, for example in POISON and ICE. Every kind with a row in mergeNumLimit is
// here too.
constexpr std::array mergeCoverDice = {
    DICE_POISON,   DICE_ICE,      DICE_LOCK,  DICE_MINE,       DICE_LIGHT,     DICE_CRACK,      DICE_METASTASIS,
    DICE_INFECT,   DICE_SOLAR,    DICE_COMBO, DICE_ATOMIC,     DICE_JOKER,     DICE_SUPPLEMENT, DICE_ABSORB,
    DICE_TIME,     DICE_CRITICAL, DICE_HELL,  DICE_MIMIC,      DICE_SWITCH,    DICE_SAND_SWAMP, DICE_SHIELD,
    DICE_BLIZZARD, DICE_LUNAR,    DICE_FLOW,  DICE_JOKER_HALF, DICE_COMBO_HALF};

// The most dice of a kind to keep, before and after the first big boss has left the lane.
struct NumLimit {
    DiceEnum kind;
    int early;
    int late;
};

// More dice than the fifteen stations can hold, so a count never reaches it. No row may use this
// number, since IsMergeLimitDice takes it as the sign of a missing row.
constexpr int kNoLimit = 255;

// In every row the late limit is at least the early one, so the boss's leaving never makes dice
// surplus.
constexpr NumLimit mergeNumLimit[] = {
    {DICE_INFECT, 2, 2},  {DICE_HELL, 2, 3},   {DICE_BLIZZARD, 2, 3}, {DICE_FLOW, 2, 3},       {DICE_SAND_SWAMP, 2, 3},
    {DICE_SHIELD, 2, 3},  {DICE_ICE, 2, 3},    {DICE_CRACK, 2, 2},    {DICE_METASTASIS, 2, 3}, {DICE_LOCK, 2, 3},
    {DICE_MINE, 2, 4},    {DICE_ABSORB, 2, 2}, {DICE_CRITICAL, 2, 3}, {DICE_LIGHT, 2, 3},      {DICE_LUNAR, 4, 8},
    {DICE_SOLAR, 10, 10}, {DICE_POISON, 3, 3},
};

bool Lists(const auto& table, DiceEnum kind) {
    return std::ranges::find(table, kind) != table.end();
}

}  // namespace

bool IsBuff(DiceEnum kind) {
    return Lists(buffDice, kind);
}

bool IsMergeNormal(DiceEnum kind) {
    return Lists(mergeNormal, kind);
}

bool IsMergeNeverJoker(DiceEnum kind) {
    return Lists(neverJoker, kind);
}

bool IsMergeDangerJoker(DiceEnum kind) {
    return Lists(dangerJoker, kind);
}

bool IsAttack(DiceEnum kind) {
    return Lists(attackDice, kind);
}

bool IsPUAttack(DiceEnum kind) {
    return Lists(puAttack, kind);
}

// Reads puAssist, not everything outside attackDice: ICE gets true from both IsAssist and
// IsAttack.
bool IsAssist(DiceEnum kind) {
    return Lists(puAssist, kind);
}

bool IsNeverPowerUp(DiceEnum kind) {
    return Lists(puNever, kind);
}

bool IsMergeCover(DiceEnum kind) {
    return Lists(mergeCoverDice, kind);
}

// Either limit would do for this test, as a row carries both; the early one is asked for.
bool IsMergeLimitDice(DiceEnum kind) {
    return GetLimitCount(kind, false) != kNoLimit;
}

int GetLimitCount(DiceEnum kind, bool isFirstBossDone) {
    // MINE yields 2 before the boss has gone and 4 after; FIRE has no row and yields 255.
    const auto* limit = std::ranges::find(mergeNumLimit, kind, &NumLimit::kind);
    if (limit == std::end(mergeNumLimit)) return kNoLimit;
    return isFirstBossDone ? limit->late : limit->early;
}

}  // namespace DiceAIClass
