/*
 * Keeps a board's dice in buckets by kind and pips, finds pairs in them that may merge, and picks
 * which of the two is dragged. The searches go from few pips to many and stop at the first pair.
 * HaseDiceToMerge asks the merge rules of SkillModule, whereas HaseDiceToMergeExclude goes by kind
 * and pips alone. A found pair has no settled direction until CheckMergeFromTo has looked at it.
 */
#include "ai/analysis/SameMergeLvAnalyze.h"

#include <algorithm>
#include <ranges>

#include "abilities/skills/SkillModule.h"
#include "ai/analysis/DiceAIClass.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"

namespace {

using enum DiceEnum;
using Filter = SameMergeLvAnalyze::Filter;

constexpr std::array diceTypeCanMergeInStar7 = {DICE_JOKER, DICE_SWITCH};
// The kinds that pair with any other.
constexpr std::array kWildKinds = {DICE_MIMIC, DICE_SUPPLEMENT, DICE_JOKER};

bool CanMergeInStar7(DiceEnum kind) {
    return std::ranges::find(diceTypeCanMergeInStar7, kind) != diceTypeCanMergeInStar7.end();
}

DiceGo* FirstPassing(const auto& dice, const Filter& filter) {
    for (DiceGo* die : dice) {
        if (!filter || filter(*die)) return die;
    }
    return nullptr;
}

bool PairUp(DiceGo& candidate, const DiceList& partners, const Filter& filter, DicePair& mergeDices) {
    for (DiceGo* partner : partners) {
        if (partner == &candidate || (filter && !filter(*partner))) continue;
        // One direction is enough, and the pair does not record which. `mergeDices` stays
        // untouched when nothing fits.
        if (SkillModule::CheckDragOverEnable(candidate, *partner) ||
            SkillModule::CheckDragOverEnable(*partner, candidate)) {
            mergeDices = {candidate, partner};
            return true;
        }
    }
    return false;
}

// Lightest first, so that a pair from one bucket starts with the Gear die whose loss costs least.
void SortIfGears(DiceEnum kind, DiceList& bucket) {
    if (kind != DICE_GEAR) return;
    std::ranges::stable_sort(bucket, [](DiceGo* a, DiceGo* b) { return GearAnaBean::LinkWeightCompare(*a, *b) < 0; });
}

int MaxDiceAroundBuffMergeLv(DiceGo& die) {
    int strongest = 0;
    for (const DiceGo* neighbour : die.FindNearbyNum4Side()) {
        if (DiceAIClass::IsBuff(neighbour->diceEnum)) strongest = std::max(strongest, neighbour->mergeLv);
    }
    return strongest;
}

}  // namespace

void SameMergeLvAnalyze::Reset(std::span<const DiceEnum> deck) {
    typeStarDiceDic.Clear();
    for (const DiceEnum kind : deck) typeStarDiceDic.FindOrAdd(kind);
}

void SameMergeLvAnalyze::OnDiceAdd(DiceGo& die) {
    DiceList& bucket = typeStarDiceDic.At(die.diceEnum).at(die.mergeLv);
    bucket.emplace_back(die);
    SortIfGears(die.diceEnum, bucket);
}

void SameMergeLvAnalyze::OnDiceRemove(DiceGo& die) {
    DiceList& bucket = typeStarDiceDic.At(die.diceEnum).at(die.mergeLv);
    std::erase(bucket, &die);
    // Removal keeps the order, but the weights may have changed since the last sort.
    SortIfGears(die.diceEnum, bucket);
}

const DiceList& SameMergeLvAnalyze::Bucket(DiceEnum diceEnum, int star) const {
    static const DiceList none;
    const auto* buckets = typeStarDiceDic.Find(diceEnum);
    return buckets ? buckets->at(star) : none;
}

DiceGo* SameMergeLvAnalyze::GetDice(DiceEnum diceEnum, int star) const {
    return FirstPassing(Bucket(diceEnum, star), {});
}

bool SameMergeLvAnalyze::HaseDiceToMerge(DiceEnum resDiceEnum, DicePair& mergeDices, const Filter& filter) const {
    for (int star = 1; star < GameConfig::MAX_MERGE_LV; ++star) {
        const DiceList& bucket = Bucket(resDiceEnum, star);
        // Only the first passing die is tried as candidate; if it pairs with none, the search
        // moves on to the next level.
        DiceGo* candidate = FirstPassing(bucket, filter);
        if (candidate && PairUp(*candidate, bucket, filter, mergeDices)) return true;
    }
    return false;
}

bool SameMergeLvAnalyze::HaseDiceToMerge(DiceEnum resDiceEnum, DiceEnum desDiceEnum, DicePair& mergeDices,
                                         const Filter& filter) const {
    if (resDiceEnum == desDiceEnum) return HaseDiceToMerge(resDiceEnum, mergeDices, filter);
    return HaseDiceToMerge(resDiceEnum, std::span(&desDiceEnum, 1), mergeDices, filter);
}

bool SameMergeLvAnalyze::HaseDiceToMerge(DiceEnum resDiceEnum, std::span<const DiceEnum> desDiceEnums,
                                         DicePair& mergeDices, const Filter& filter) const {
    // An empty list of wanted kinds means the kind itself, not that nothing fits.
    if (desDiceEnums.empty()) return HaseDiceToMerge(resDiceEnum, mergeDices, filter);
    if (!analyze.HasDiceInStation(resDiceEnum)) return false;
    for (int star = 1; star <= GameConfig::MAX_MERGE_LV; ++star) {
        // From the back comes the newest die, or for Gears the heaviest as last sorted.
        DiceGo* candidate = FirstPassing(Bucket(resDiceEnum, star) | std::views::reverse, filter);
        if (!candidate) continue;
        for (const DiceEnum kind : desDiceEnums) {
            // Two dice on the top level pair only if one of them is a Joker or a Switch.
            if (star == GameConfig::MAX_MERGE_LV && !CanMergeInStar7(resDiceEnum) && !CanMergeInStar7(kind)) continue;
            if (PairUp(*candidate, Bucket(kind, star), filter, mergeDices)) return true;
        }
    }
    return false;
}

bool SameMergeLvAnalyze::HaseDiceToMergeExclude(std::optional<DiceEnum> exclude) const {
    for (int star = 1; star < GameConfig::MAX_MERGE_LV; ++star) {
        for (const DiceEnum kind : typeStarDiceDic.Kinds()) {
            // An excluded kind can still be the wild half of another kind's pair. Without a value,
            // nothing is excluded.
            if (kind != exclude && AnyPairOf(kind, star)) return true;
        }
    }
    return false;
}

std::optional<DicePair> SameMergeLvAnalyze::AnyPairOf(DiceEnum diceEnum, int star) const {
    const DiceList& bucket = Bucket(diceEnum, star);
    if (bucket.empty()) return std::nullopt;
    if (bucket.size() >= 2) return DicePair{bucket[0], bucket[1]};
    for (const DiceEnum kind : kWildKinds) {
        // A single Joker must not pair with itself, which the test of the kind prevents.
        if (DiceGo* wild = GetDice(kind, star); wild && kind != diceEnum) return DicePair{wild, bucket[0]};
    }
    return std::nullopt;
}

void SameMergeLvAnalyze::CheckMergeFromTo(DicePair& diceGos) const {
    if (ShouldSwap(*diceGos[0], *diceGos[1])) std::swap(diceGos[0], diceGos[1]);
}

DicePair SameMergeLvAnalyze::CheckMergeFromTo(DiceGo& diceGoA, DiceGo& diceGoB) const {
    DicePair pair{diceGoA, diceGoB};
    CheckMergeFromTo(pair);
    return pair;
}

bool SameMergeLvAnalyze::ShouldSwap(DiceGo& dragged, DiceGo& target) const {
    const DiceEnum a = dragged.diceEnum;
    const DiceEnum b = target.diceEnum;
    // These special kinds should be the dragged ones. Fire dragged onto a Switch is swapped, while
    // a Joker dragged onto a Switch stays as it is. A Mimic dragged onto a Switch passes all these
    // tests and is left to the station rules.
    if (b == DICE_SWITCH && a != DICE_JOKER && a != DICE_MIMIC) return true;
    if (a == DICE_SWITCH) return false;
    if (b == DICE_JOKER) return true;
    if (a == DICE_JOKER) return false;
    if (b == DICE_SUPPLEMENT && a != DICE_MIMIC) return true;
    if (a == DICE_SUPPLEMENT) return false;

    // The new die appears under the target, so the target should be the one on the better station.
    const DiceStation& from = *dragged.diceStation;
    const DiceStation& to = *target.diceStation;
    const auto& deck = analyze.itemsDic;
    // The edge goes before the other station rules, and the die there becomes the target. With
    // both on the edge, a swap makes no difference to this rule.
    if (deck.Contains(DICE_ATOMIC) && (from.isInEdge || to.isInEdge)) return from.isInEdge;
    // Keeps the order by weight from the bucket, in which the lighter Gear die is dragged away.
    if (deck.Contains(DICE_GEAR)) return false;
    if (deck.Contains(DICE_STAR) && (from.IsStarPoint() || to.IsStarPoint())) return from.IsStarPoint();
    if (!dragged.HasBuff()) return false;
    // With buffs on both sides the strongest buffing neighbour decides: 4 pips beside the dragged
    // die against 2 beside the target swap them, and equal pips do not.
    return !target.HasBuff() || MaxDiceAroundBuffMergeLv(dragged) > MaxDiceAroundBuffMergeLv(target);
}
