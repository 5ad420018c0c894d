/*
 * Changes the player's balances, trophies, level and pass, and tells listeners and analytics about
 * it. Gold and diamonds, gained or spent, go through one helper, while a trophy change flows on
 * into the highest count, the pass and the level. New values are stored before their events go
 * out, so that a listener reads the new state. CheckValue mends the stored fields and, where the
 * pass was damaged, rebuilds it with the same method that unlocks it in play.
 */
#include "app/records/UserInfo.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/config/ConfigHelper.h"
#include "app/records/RecordRules.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

// A negative change spends. The log's num_change is the amount asked for, which differs from
// num_new less num_old when the sum is capped at the limit of int.
void ChangeBalance(int& balance, int change, EventID event, std::string_view logName, EventValue reason) {
    const int old = balance;
    const int now = balance = AddSaturated(balance, change);
    EventManager::InvokeEvent(event);
    AnalyticsUtil::LogForPlayer(logName,
                                {{"num_old", old}, {"num_new", now}, {"num_change", change}, {"reason", reason}});
}

void LogNumChange(std::string_view logName, int old, int now) {
    AnalyticsUtil::LogForPlayer(logName, {{"num_old", old}, {"num_new", now}});
}

}  // namespace

void UserInfo::AddGold(int gold, CoinChangeReasonEnum reasonEnum) {
    ChangeBalance(Gold, gold, EventID::GOLD_CHANGED, "CoinChange", reasonEnum);
}

void UserInfo::AddDiamond(int diamond, DiamondChangeReasonEnum reasonEnum) {
    ChangeBalance(Diamond, diamond, EventID::DIAMOND_CHANGED, "DiamondChange", reasonEnum);
}

bool UserInfo::ConsumeGold(int gold, CoinChangeReasonEnum reasonEnum) {
    // A balance equal to the price is enough: 100 gold pays for 100 and leaves 0.
    if (Gold < gold) return false;
    AddGold(-gold, reasonEnum);
    return true;
}

bool UserInfo::ConsumeDiamond(int diamond, DiamondChangeReasonEnum reasonEnum) {
    if (Diamond < diamond) return false;
    AddDiamond(-diamond, reasonEnum);
    return true;
}

void UserInfo::AddGrail(int grail) {
    // With 30 trophies, a change of -50 gives -20 and is raised to 0; the log below still reports
    // -50.
    const int old = std::exchange(Grail, std::max(0, AddSaturated(Grail, grail)));
    // Only a new record moves the pass, so losing trophies and winning them back unlocks nothing
    // twice.
    if (Grail > MaxGrail) {
        const int oldMax = std::exchange(MaxGrail, Grail);
        RefreshPassReward();
        LogNumChange("User_MaxGrailChange", oldMax, MaxGrail);
    }
    RefreshPlayerLv();
    EventManager::InvokeEvent(EventID::GRAIL_CHANGED);
    AnalyticsUtil::LogForPlayer("User_GrailChange", {{"num_old", old}, {"num_new", Grail}, {"num_change", grail}});
}

void UserInfo::RefreshPlayerLv() {
    const int now = GameConfig::PlayerLvForGrailNum(Grail);
    const int old = std::exchange(playerLv, now);
    // Listeners hear only of a real change of level, and get the old and the new one as a pair.
    if (old == now) return;
    EventManager::InvokeEvent<std::pair<int, int>>(EventID::PLAYERlV_CHANGED, {old, now});
    LogNumChange("User_LvChange", old, now);
}

void UserInfo::RefreshPassReward() {
    const auto rows = ConfigHelper::GetConfig<PassRewardBean>();
    // Starts at the last unlocked node and stops at the first row that needs more than MaxGrail,
    // so the rows must be in rising order of trophies. If rows 2, 3 and 4 need 20, 30 and 40, an
    // index of 2 and a MaxGrail of 35 visit rows 2 and 3 and leave the index at 3.
    for (int i = std::max(UnlockedPassRewardIdx, 0); i < std::ssize(rows) && rows[i].Grail <= MaxGrail; ++i) {
        UnlockedPassRewardIdx = i;
        for (PassNodeState* node : {&NormalPass.at(i), &VipPass.at(i)}) {
            // The starting node is visited again on each call, and a rebuild visits them all from
            // 0, so a reward already claimed must not become claimable again.
            if (*node != PassNodeState::Claimed) *node = PassNodeState::Claimable;
        }
    }
    EventManager::InvokeEvent(EventID::GRAIL_PASSREWARD_CHANGED);
}

void UserInfo::AddWinNum(int num) {
    const int old = std::exchange(winNum, AddSaturated(winNum, num));
    LogNumChange("User_WinNumChange", old, winNum);
}

float UserInfo::WinPr() const {
    // The sum is taken in 64 bits, as two large counts could overflow an int. No battles gives 0
    // rather than a division by zero.
    const int64_t battles = int64_t{winNum} + loseNum;
    return battles == 0 ? 0 : static_cast<float>(winNum) / static_cast<float>(battles);
}

void UserInfo::SetPVETimes(int value) {
    pveTimes = value;
    EventManager::InvokeEvent(EventID::PVE_TIMES_CHANGED);
}

void UserInfo::SetIsWatchedPVPAd(bool state) {
    // Setting the same state again neither moves the time stamp nor sends the event.
    if (std::exchange(isWatchedPVPAd, state) == state) return;
    if (!state) lastWatchedPVPAdTime = Time::UnixSeconds();
    EventManager::InvokeEvent(EventID::PVP_AD_WATCHEDFLAG_CHANGED);
}

void UserInfo::AddBoxPiece(int num) {
    BoxPieceNum = AddSaturated(BoxPieceNum, num);
    EventManager::InvokeEvent(EventID::BOXPIECE_CHANGED);
}

void UserInfo::ConsumeBoxPiece(int num) {
    AddBoxPiece(-num);
}

// What the wallet and the pass cannot show, from a damaged byte or a later build.
void UserInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    // The fields are passed by reference, so the record itself is mended here.
    const bool isPassSound = RecordRules::CheckUser({.Gold = Gold,
                                                     .Diamond = Diamond,
                                                     .Grail = Grail,
                                                     .MaxGrail = MaxGrail,
                                                     .pveTimes = pveTimes,
                                                     .playerLv = playerLv,
                                                     .NormalPass = NormalPass,
                                                     .VipPass = VipPass},
                                                    check);
    // A cloud copy does not hold the index: its restore works the pass out from the start.
    const int passNodes = std::ssize(ConfigHelper::GetConfig<PassRewardBean>());
    // With 30 nodes the index may be 0 to 29. An empty table still allows 0, the value of a new
    // record.
    const bool isIndexInRange = UnlockedPassRewardIdx >= 0 && UnlockedPassRewardIdx < std::max(passNodes, 1);
    check.Holds(isIndexInRange, "a pass index out of range: {}", UnlockedPassRewardIdx);
    // The bonus is stamped with a clock's time, and its cooldown is counted from it.
    constexpr int64_t kEndOfCalendar =
        std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(10000) / 1 / 1)).time_since_epoch().count();
    // The year 10000 itself is already outside the range.
    if (const int64_t watched = lastWatchedPVPAdTime; !check.Holds(
            watched >= 0 && watched < kEndOfCalendar, "a time of the duel bonus outside the calendar: {}", watched)) {
        lastWatchedPVPAdTime = 0;
    }
    // The pass is then worked out again from the start, as after a cloud restore.
    if (!isPassSound || !isIndexInRange) {
        // The refresh begins at the index, so it must be 0 first for the early nodes to be
        // unlocked too. MaxGrail, which decides how far it goes, has been through CheckUser by
        // now.
        UnlockedPassRewardIdx = 0;
        RefreshPassReward();
    }
    ReportMended(check);
}
