#pragma once

#include <string>
#include <vector>

#include "ai/matching/AIFormation.h"
#include "framework/core/Singleton.h"

// The tables of hand-picked computer players, which the content host may replace: the rivals and partners of a new
// player's first battles, the guards who end a winning streak, the sweets who end a losing one, and the co-op partners.
// No rows are kept: every lookup reads the local copy of its table.
class SpecialOpponentConfig : public Singleton<SpecialOpponentConfig> {
public:
    int pvpNewRivalCount = 0;
    int pveNewRivalCount = 0;

    void OnInit() override;
    void FetchOnlineConfig();

    // For the battle after that many, which must be fewer than the count above.
    AIFormation GetPVPNewRival(int pvpTimes) const { return GetPVPNewRivalAll().at(pvpTimes); }
    AIFormation GetPVENewRival(int pveTimes) const { return GetPVENewRivalAll().at(pveTimes); }
    AIFormation GetPVPGuard(int userGrail) const { return GetPVPAIPlayer(GetPVPGuardAll(), userGrail); }
    AIFormation GetPVPSweets(int userGrail) const { return GetPVPAIPlayer(GetPVPSweetsAll(), userGrail); }

    std::vector<AIFormation> GetPVPNewRivalAll() const;
    std::vector<AIFormation> GetPVENewRivalAll() const;
    std::vector<AIFormation> GetPVPGuardAll() const;
    std::vector<AIFormation> GetPVPSweetsAll() const;
    std::vector<AIFormationPVE> GetPVEFormationHigh() const;
    std::vector<AIFormationPVE> GetPVEFormationLow() const;
    std::vector<PVEMatch> GetPVEMatch() const;

    // One of the rows with the most trophies below the player's, or else with the fewest, moved next to the player.
    static AIFormation GetPVPAIPlayer(const std::vector<AIFormation>& configs, int userGrail);

    // The readers. They throw at a cell that does not parse and at a row that could not take the field.
    static std::vector<AIFormation> Csv2AIFormation(const std::string& text);
    static std::vector<AIFormation> CSV2GuardSweet(const std::string& text);
    static std::vector<AIFormationPVE> Csv2AIFormationPVE(const std::string& text);
    static std::vector<PVEMatch> Csv2PVEMatch(const std::string& text);
};
