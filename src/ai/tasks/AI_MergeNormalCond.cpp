/*
 * Decides on one merge at a time, weighing the damage of the new die against that of the two old
 * ones. Surplus Mimics go first, then the best pair of plain kinds, and Gears only if no plain
 * pair was merged. A pair that does not pay in damage can still be merged to make room on a full
 * board.
 */
#include "ai/tasks/AI_MergeNormalCond.h"

#include <algorithm>
#include <array>

#include "ai/analysis/DiceAIClass.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterBaseData.h"
#include "battle/stats/DPSManager.h"

namespace {

constexpr int kMimicsWorthKeeping = 2;
// To make room by merging a pair of 1, 2 or 3 pips, the SP must buy this many dice.
constexpr std::array kDiceWorthRoom = {1, 3, 6};

// Compares the second dice, because GearPairs puts a Gear there even when the first is a Mimic.
bool GearLinkCompare(const DicePair& a, const DicePair& b) {
    return GearAnaBean::LinkWeightCompare(*a[1], *b[1]) < 0;
}

}  // namespace

void AI_MergeNormalCond::OnWake() {
    normalTypes = DeckKinds(DiceAIClass::IsMergeNormal);
}

bool AI_MergeNormalCond::Decide() {
    if (normalTypes.empty() && !Analyze().itemsDic.Contains(DICE_GEAR)) return false;
    if (CountOf(DICE_MIMIC) > kMimicsWorthKeeping && Select(DICE_MIMIC)) return MergeSelected();

    // Must be set before any call of MergeDPSExpect, which both the Gear pairs and the plain
    // offers go through.
    avgDpsMergelv1 = Analyze().dpsAnalyze.AvgDpsMergelv1ForMerge();
    const std::vector<DicePair> gearPairs = GearPairs();
    // The only Gear pair of a board is never given up for damage.
    std::optional<BigInt> gearGain;
    if (gearPairs.size() >= 2) gearGain = MergeDPSExpect(gearPairs.front());

    const auto offer = BestNormalOffer(gearGain);
    if (offer && (offer->gain > 0 || IsWorthTheRoom(offer->pair))) return Merge(*offer->pair[0], *offer->pair[1]);

    if (gearPairs.empty()) return false;
    const DicePair& gears = gearPairs.front();
    // With a single Gear pair there is no gain to look at, so only the need for room can allow the
    // merge.
    if (!(gearGain && *gearGain >= 0) && !IsWorthTheRoom(gears)) return false;
    Host().DoMerge(*gears[0], *gears[1]);
    return true;
}

std::vector<DicePair> AI_MergeNormalCond::GearPairs() const {
    std::vector<DicePair> pairs;
    // Stops below the highest level, where dice have nothing left to merge into.
    for (int level = 1; level < GameConfig::MAX_MERGE_LV; ++level) {
        const DiceList& gears = SameStarAnalyze().Bucket(DICE_GEAR, level);
        if (gears.empty()) continue;
        if (DiceGo* mimic = SameStarAnalyze().GetDice(DICE_MIMIC, level)) {
            pairs.push_back({mimic, gears[0]});
        } else if (gears.size() >= 2) {
            pairs.push_back({gears[0], gears[1]});
        }
    }
    // Being stable, the sort keeps the lower level first among pairs of equal weight.
    std::ranges::stable_sort(pairs, GearLinkCompare);
    return pairs;
}

// The first pair is taken as it comes; a later one must also match the Gears.
auto AI_MergeNormalCond::BestNormalOffer(const std::optional<BigInt>& gearGain) const -> std::optional<Offer> {
    std::optional<Offer> best;
    for (const DiceEnum kind : normalTypes) {
        if (!SelectMimicFirst(kind)) continue;
        // This refers to the analysis' choice, which the next Select replaces, so the best offer
        // keeps its own copy.
        const DicePair& pair = Analyze().result.mergeDices;
        const BigInt gain = MergeDPSExpect(pair);
        // With a Gear gain of 10 and plain gains of 4, 7 and 12, the 4 is taken first, the 7 is
        // passed over for being below 10, and the 12 replaces the 4.
        if (!best || (gain > best->gain && (!gearGain || gain >= *gearGain))) best = {pair, gain};
    }
    return best;
}

// The new die has one pip more than the old ones. At an average of 10 a pip, two dice of level 2
// that deal 12 and 9 give 30 - 21 = 9.
BigInt AI_MergeNormalCond::MergeDPSExpect(const DicePair& pair) const {
    const int level = pair[0]->mergeLv;
    BigInt gain = avgDpsMergelv1 * BigInt(level + 1);
    for (const DiceGo* die : pair) gain -= Analyze().dpsAnalyze.GetDPSCell(die->diceEnum).GetPerMergeLvDPS(level);
    return gain;
}

bool AI_MergeNormalCond::IsWorthTheRoom(const DicePair& pair) const {
    // The level is tested before it serves as an index. A pair of level 2 needs SP for three dice,
    // and from level 4 on no pair is merged for room.
    const int level = pair[0]->mergeLv;
    return Host().IsStationFull() && level <= std::ssize(kDiceWorthRoom) &&
           CanBuyCount(Host().data->spBalance) >= kDiceWorthRoom[level - 1];
}
