#include "app/records/BattleInfo.h"

#include <algorithm>
#include <utility>

#include "app/records/PlayerData.h"
#include "services/analytics/AnalyticsUtil.h"

void BattleInfo::SetNumPVPA(int value) {
    SetCounter(numPVPA, value, "User_NumPVPAChange");
}

void BattleInfo::SetNumPVEA(int value) {
    SetCounter(numPVEA, value, "User_NumPVEAChange");
}

void BattleInfo::SetCounter(int& counter, int value, std::string_view event) {
    const int oldTotal = TotalBattleNum();
    const int old = std::exchange(counter, value);
    AnalyticsUtil::LogForPlayer(event, {{"num_old", old}, {"num_new", value}});
    AnalyticsUtil::LogForPlayer("User_NumBattleChange", {{"num_old", oldTotal}, {"num_new", TotalBattleNum()}});
}

// Takes over what earlier versions counted in other records.
void BattleInfo::CheckValue() {
    const CounterInfo& counters = PlayerData::counterInfo();
    const UserInfo& user = PlayerData::userInfo();
    numPVPA = std::max({numPVPA, counters.pvpTimes, user.pvpCnt});
    numPVEA = std::max(numPVEA, counters.numPVEA);
    comboPVPWinNum = std::max(comboPVPWinNum, user.svNum);
    comboPVPLoseNum = std::max(comboPVPLoseNum, user.comboPVPLoseNum);
}
