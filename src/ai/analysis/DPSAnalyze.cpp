/*
 * Ranks a deck's dice kinds by their latest damage and averages what one pip of them deals. The
 * figures come from the host's damage statistics at the moment of asking, while the ranking stays
 * as it was last sorted.
 */
#include "ai/analysis/DPSAnalyze.h"

#include <algorithm>
#include <array>

#include "ai/analysis/FighterAIAnalyze.h"
#include "battle/fighters/Fighter.h"
#include "battle/stats/DPSManager.h"

namespace {

bool TurnsIntoOthers(DiceEnum kind) {
    using enum DiceEnum;
    constexpr std::array kKinds = {DICE_JOKER,      DICE_GROWTH,      DICE_SUMMONER,     DICE_SUPPLEMENT,
                                   DICE_JOKER_HALF, DICE_GROWTH_HALF, DICE_SUMMONER_HALF};
    return std::ranges::find(kKinds, kind) != kKinds.end();
}

// Needs at least one kind, as the count is the divisor.
BigInt AverageOver(const std::vector<DiceEnum>& kinds, auto valueOf) {
    BigInt sum = 0;
    for (const DiceEnum kind : kinds) sum += valueOf(kind);
    return sum * (1.0f / static_cast<float>(kinds.size()));
}

}  // namespace

void DPSAnalyze::CalculateDPS() {
    std::ranges::stable_sort(lastDPSDices, std::greater(), [this](DiceEnum kind) { return GetDPSCell(kind).lastDPS; });
}

const DPSCell& DPSAnalyze::GetDPSCell(DiceEnum kind) const {
    return analyze.host->dpsManager->dps.Cell(kind);
}

BigInt DPSAnalyze::AvgDpsMergelv1() const {
    return AverageOver(lastDPSDices, [this](DiceEnum kind) { return GetDPSCell(kind).dpsPerMergeLv; });
}

BigInt DPSAnalyze::AvgDpsMergelv1ForMerge() const {
    BigInt best = 0;
    for (const DiceEnum kind : lastDPSDices) best = std::max(best, GetDPSCell(kind).dpsPerMergeLv);
    // With kinds worth 10 and 40 and a Joker worth 0, the Joker counts as 40 and the average is
    // 30.
    return AverageOver(lastDPSDices,
                       [&](DiceEnum kind) { return TurnsIntoOthers(kind) ? best : GetDPSCell(kind).dpsPerMergeLv; });
}
