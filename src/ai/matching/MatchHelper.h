#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ai/matching/AIFormation.h"

struct AIPlayerCriticallevelBean;
struct AIPlayerIntellevelBean;

// Chooses a formation by the player's history: battles played, streaks, trophies, level and deck. It is made for one
// match, and unloads the tables of the everyday rivals when it goes. Every choice throws when its table has no row.
class MatchHelper {
public:
    MatchHelper() = default;
    MatchHelper(const MatchHelper&) = delete;
    ~MatchHelper() { Dispose(); }

    AIFormation MatchPVPAI() const;
    // Also counts the partners in a row that were not strong.
    AIFormation MatchPVEAI() const;
    // An everyday rival, whose dice are that many levels above the player's.
    AIFormation DoMatchPVPAI(int diceLvDiff) const;

    AIPlayerIntellevelBean MatchIntel(uint8_t lv) const;
    std::vector<uint8_t> MatchDiceLv(std::span<const DiceEnum> diceTypes, int minLv, int lvDiff) const;
    const AIPlayerCriticallevelBean& MathchCritical(int playerLv) const;
    // The nearest level that is at least `minLv`, and that a die of the kind can have.
    static uint8_t MatchClampDiceLv(DiceEnum kind, int lv, int minLv);

private:
    AIFormation MatchPVEAI(const std::vector<AIFormationPVE>& rows) const;
    static void MatchClampDiceLv(AIFormationPVE& partner);
    void Dispose();
};
