#include "app/records/BattleInfo.h"

#include <algorithm>
#include <utility>

#include "app/records/PlayerData.h"
#include "app/records/RecordCheck.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "engine/core/EnumNames.h"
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

// Takes over what earlier versions counted in other records. A battle in a state that this version does not know could
// not be booked as left.
void BattleInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    if (pvpData && !check.Holds(IsEnumerator(pvpData->state), "a battle in an unknown state: duel in state {}",
                                ToInt(pvpData->state))) {
        pvpData.reset();
    }
    if (pveData && !check.Holds(IsEnumerator(pveData->state), "a battle in an unknown state: co-op in state {}",
                                ToInt(pveData->state))) {
        pveData.reset();
    }
    ReportMended(check);

    const CounterInfo& counters = PlayerData::counterInfo();
    const UserInfo& user = PlayerData::userInfo();
    numPVPA = std::max({numPVPA, counters.pvpTimes, user.pvpCnt});
    numPVEA = std::max(numPVEA, counters.numPVEA);
    comboPVPWinNum = std::max(comboPVPWinNum, user.svNum);
    comboPVPLoseNum = std::max(comboPVPLoseNum, user.comboPVPLoseNum);
}
