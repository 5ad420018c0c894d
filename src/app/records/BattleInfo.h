#pragma once

#include <memory>
#include <string_view>

#include "app/records/PlayerDataInfo.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

class PVEBattleData;
class PVPBattleData;

// The player's battle counts and streaks, and the battle under way: if the game is killed during one, the next launch
// finds it here and books it.
class BattleInfo : public PlayerDataInfo<BattleInfo> {
public:
    static constexpr std::string_view kTypeName = "BattleInfo";

    DateTime timeLastQuit;
    // Shared with the running battle, and null between battles.
    std::shared_ptr<PVPBattleData> pvpData;
    std::shared_ptr<PVEBattleData> pveData;
    int comboPVPWinNum = 0;
    int comboPVPLoseNum = 0;
    int numPractice = 0;

    // Duels and co-op battles started. Setting either tells the analytics.
    int NumPVPA() const { return numPVPA; }
    int NumPVEA() const { return numPVEA; }
    void SetNumPVPA(int value);
    void SetNumPVEA(int value);
    // Practice does not count.
    int TotalBattleNum() const { return AddSaturated(numPVPA, numPVEA); }

    void Fields(auto&& field) {
        field("timeLastQuit", timeLastQuit);
        field("pvpData", pvpData);
        field("comboPVPWinNum", comboPVPWinNum);
        field("comboPVPLoseNum", comboPVPLoseNum);
        field("numPVPA", numPVPA);
        field("numPractice", numPractice);
        field("pveData", pveData);
        field("numPVEA", numPVEA);
    }

private:
    void CheckValue() override;
    void SetCounter(int& counter, int value, std::string_view event);

    int numPVPA = 0;
    int numPVEA = 0;
};
