#pragma once

#include <span>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "app/number/BigInt.h"

class DPSCell;
class FighterAIAnalyze;

// What the computer player reads from its fighter's damage statistics: which kinds deal the most, and what a pip is
// worth.
class DPSAnalyze {
public:
    explicit DPSAnalyze(const FighterAIAnalyze& analyze) : analyze(analyze) {}

    void Reset(std::span<const DiceEnum> deck) { lastDPSDices.assign(deck.begin(), deck.end()); }

    // The deck's kinds as CalculateDPS last ranked them, the hardest hitter first.
    const std::vector<DiceEnum>& LastDPSDices() const { return lastDPSDices; }
    void CalculateDPS();

    // Throws std::out_of_range for a kind outside the deck.
    const DPSCell& GetDPSCell(DiceEnum kind) const;

    // The damage a second of one pip, averaged over the deck.
    BigInt AvgDpsMergelv1() const;
    // The same for the pip that a merge will bring: kinds that turn into others count as the deck's best.
    BigInt AvgDpsMergelv1ForMerge() const;

private:
    const FighterAIAnalyze& analyze;
    std::vector<DiceEnum> lastDPSDices;
};
