#pragma once

#include <functional>
#include <optional>
#include <span>

#include "ai/analysis/DiceLists.h"
#include "ai/analysis/KindMap.h"

class FighterAIAnalyze;

// The dice of a board in buckets by kind and level, so that the computer player finds a pair to merge without
// scanning the board; and the rule for which die of a pair is dragged onto which.
class SameMergeLvAnalyze {
public:
    // Applies to both dice of a pair. An empty filter passes every die.
    using Filter = std::function<bool(DiceGo&)>;

    explicit SameMergeLvAnalyze(const FighterAIAnalyze& analyze) : analyze(analyze) {}

    void Reset(std::span<const DiceEnum> deck);
    // Both throw std::out_of_range for a kind outside the deck.
    void OnDiceAdd(DiceGo& die);
    void OnDiceRemove(DiceGo& die);

    // In order of arrival, but Gears by link weight. Empty for a kind outside the deck. A merge changes it.
    const DiceList& Bucket(DiceEnum diceEnum, int star) const;
    // The first die of that bucket, or null.
    DiceGo* GetDice(DiceEnum diceEnum, int star) const;

    // The searches find the lowest pair that may merge one way or the other, with a die of `resDiceEnum` first.
    // When there is none they leave `mergeDices` as it was.

    bool HaseDiceToMerge(DiceEnum resDiceEnum, DicePair& mergeDices, const Filter& filter = {}) const;
    bool HaseDiceToMerge(DiceEnum resDiceEnum, DiceEnum desDiceEnum, DicePair& mergeDices,
                         const Filter& filter = {}) const;
    // On one level, the earlier partner kind wins.
    bool HaseDiceToMerge(DiceEnum resDiceEnum, std::span<const DiceEnum> desDiceEnums, DicePair& mergeDices,
                         const Filter& filter = {}) const;

    // Whether the buckets hold any pair at all. The merge rules are not asked.
    bool HaseDiceToMergeExclude(std::optional<DiceEnum> exclude) const;
    bool HaseDiceToMerge() const { return HaseDiceToMergeExclude(std::nullopt); }
    // The pair that the kind's first die on that level makes with its twin, or else with a Mimic, a Supplement or a
    // Joker. The merge rules are not asked.
    std::optional<DicePair> AnyPairOf(DiceEnum diceEnum, int star) const;

    // Orders a pair so that a Switch, Joker or Supplement is the dragged die, or else the result gets the better place.
    void CheckMergeFromTo(DicePair& diceGos) const;
    DicePair CheckMergeFromTo(DiceGo& diceGoA, DiceGo& diceGoB) const;

private:
    bool ShouldSwap(DiceGo& dragged, DiceGo& target) const;

    const FighterAIAnalyze& analyze;
    KindMap<PerMergeLv<DiceList>> typeStarDiceDic;
};
