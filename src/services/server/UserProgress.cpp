/*
 * Gathers the game's records into one flat copy for the cloud, and writes such a copy back over
 * them. On the way back MendOrRefuse must come before Restore, which relies on its verdict and
 * does not check lengths or ranges again. Restore goes record by record, sending change events as
 * it goes, then saves everything and announces the whole.
 */
#include "services/server/UserProgress.h"

#include <algorithm>

#include "app/network/NetTimeUtil.h"
#include "app/records/PlayerData.h"
#include "app/records/RecordRules.h"
#include "app/tasks/TaskModule.h"
#include "framework/events/EventManager.h"
#include "lobby/battlepage/MainDialog_View2.h"

namespace {

// A copy with fewer was written before the tasks were unlocked.
constexpr size_t kDailyTasksOfAFullCopy = 2;

}  // namespace

// LastPlatformType and MarkValue are not filled from a record and travel with their defaults, 1
// and 0. A new field has to be added here, in Fields and in one of the Restore parts to survive
// the round trip, and the initializers must keep the order of declaration.
UserProgress UserProgress::FromRecords() {
    const UserInfo& user = PlayerData::userInfo();
    const CounterInfo& counters = PlayerData::counterInfo();
    const DiceBagInfo& bag = PlayerData::diceBagInfo();
    return {.IDFA = PlayerData::deviceInfo().idfa,
            .AppsflyerId = PlayerData::deviceInfo().af_id,
            .FacebookId = PlayerData::serverInfo().facebookID,
            .LastLoginTime = PlayerData::timeInfo().lastLoginTime,
            .SignInDays = counters.signinDays,
            .TodaySigned = counters.todaySignined,
            .UsrName = PlayerData::accountInfo().nickname,
            .Gold = user.Gold,
            .Diamond = user.Diamond,
            .MetalCnt = user.BoxPieceNum,
            .MetalOpenCnt = counters.pieceBoxOpenTimes,
            .Grail = user.Grail,
            .MaxGrail = user.MaxGrail,
            .Level = user.playerLv,
            .SetNameCnt = counters.changeNameCount,
            .GuidIds = counters.GuideStepID,
            .PvpWinCnt = user.winNum,
            .PvpLoseCnt = user.loseNum,
            .PvpCnt = PlayerData::battleInfo().NumPVPA(),
            .PveTimeLeft = user.PVETimes(),
            .Vip = user.isVip ? 1 : 0,
            .FreeAwards = {user.NormalPass.begin(), user.NormalPass.end()},
            .ChargeAwards = {user.VipPass.begin(), user.VipPass.end()},
            .PotionsBag = bag.itemsHave,
            .PotionFormation = bag.groups,
            .FormationId = bag.curGroupIdx,
            .PveCnt = PlayerData::battleInfo().NumPVEA(),
            .taskProgress = PlayerData::taskInfo().GetTaskProgress(),
            .shopProgress = PlayerData::shopInfo().GetProgress()};
}

// Both ids must match; a copy that shares just one counts as another device's.
bool UserProgress::IsFromThisDevice(const Json& copy) {
    const DeviceInfo& device = PlayerData::deviceInfo();
    return copy["AppsflyerId"].ToString() == device.af_id && copy["IDFA"].ToString() == device.idfa;
}

bool UserProgress::MendOrRefuse() {
    // A name that the rename would not take is the one thing that the records' check on load mends without a loss, and
    // it is mended here as there, so that a copy is not given up over it.
    RecordCheck mended("cloud save");
    // Changes this object itself, so Restore will write the mended name.
    RecordRules::CheckNickname(UsrName, mended);

    // For the rest the same rules as that check, which would mend what this refuses: here the mend would cost progress.
    UserProgress copy = *this;
    RecordCheck refused("cloud save");
    // Mend works on a duplicate, and only its verdict is used: the values here stay as they came.
    // A pass row that is one node short is lengthened in the duplicate and noted, and the note
    // alone makes the whole copy refused.
    copy.Mend(refused);
    if (!refused.IsClean()) {
        refused.ReportRefusal();
        return false;
    }
    // Reached only when the copy is taken, so a name mended in a refused copy is not reported.
    mended.Report();
    return true;
}

// The fields go through the rules of the records that Restore writes them to.
void UserProgress::Mend(RecordCheck& check) {
    // RestorePass copies each row whole over the record's row, so a row of another length must not
    // get through.
    for (auto [row, name] : {std::pair{&FreeAwards, "FreeAwards"}, std::pair{&ChargeAwards, "ChargeAwards"}}) {
        if (!check.Holds(row->size() == PassRewardBean::kRowCount, "a broken row of the pass: {} of {} nodes", name,
                         row->size())) {
            // The checks go on after a fault, and this gives CheckUser rows of full length to work
            // with.
            row->resize(PassRewardBean::kRowCount);
        }
    }
    RecordRules::CheckUser({.Gold = Gold,
                            .Diamond = Diamond,
                            .Grail = Grail,
                            .MaxGrail = MaxGrail,
                            .pveTimes = PveTimeLeft,
                            .playerLv = Level,
                            .NormalPass = FreeAwards,
                            .VipPass = ChargeAwards},
                           check);
    RecordRules::CheckCounters({.GuideStepID = GuidIds, .pieceBoxOpenTimes = MetalOpenCnt}, check);
    RecordRules::CheckSentId(FacebookId, "FacebookId", check);
    RecordRules::CheckCollection(PotionsBag, PotionFormation, FormationId, check);
    // A copy without a shop is not refused for it; Restore then leaves the shop record alone.
    if (HasShop()) RecordRules::CheckShopCells(shopProgress.dscs, check);
}

// The events sent by the parts go out while later records still hold the old progress. A listener
// that reads across records should wait for ON_PROGRESS_COVER, which comes when all is written and
// saved.
void UserProgress::Restore() const {
    RestoreAccount();
    RestoreWallet();
    RestoreCareer();
    RestorePass();
    RestoreCollection();

    TaskModule::Instance().CheckUnlock();
    // With no daily task or only one in the copy, the task record stays as CheckUnlock left it.
    if (taskProgress.dts.size() >= kDailyTasksOfAFullCopy) PlayerData::taskInfo().CovertProgress(taskProgress);
    if (HasShop()) PlayerData::shopInfo().CovertProgress(shopProgress);
    // Null while there is no such view, and then there is nothing to refresh.
    if (MainDialog_View2::Instance) MainDialog_View2::Instance->CheckPracticeUnlock();
    if (NetTimeUtil::IsTimeFetched()) PlayerData::timeInfo().StartWaitNextDay();

    PlayerData::SaveAll();
    EventManager::InvokeEvent(EventID::ON_PROGRESS_COVER);
}

// The copy's device ids are not written back. This device keeps its own, so its next upload marks
// the cloud copy as its own.
void UserProgress::RestoreAccount() const {
    PlayerData::timeInfo().lastLoginTime = LastLoginTime;
    PlayerData::counterInfo().signinDays = SignInDays;
    PlayerData::counterInfo().todaySignined = TodaySigned;
    PlayerData::accountInfo().nickname = UsrName;
    EventManager::InvokeEvent(EventID::CHANGE_NAME);
    // This decides whether uploads go on: with an empty id, UserProgressTools::SaveProgress sends
    // nothing.
    PlayerData::serverInfo().facebookID = FacebookId;
}

// Each value is set before its event, so a listener reads the new amount.
void UserProgress::RestoreWallet() const {
    UserInfo& user = PlayerData::userInfo();
    user.Gold = Gold;
    EventManager::InvokeEvent(EventID::GOLD_CHANGED);
    user.Diamond = Diamond;
    EventManager::InvokeEvent(EventID::DIAMOND_CHANGED);
    user.BoxPieceNum = MetalCnt;
    EventManager::InvokeEvent(EventID::BOXPIECE_CHANGED);
    PlayerData::counterInfo().pieceBoxOpenTimes = MetalOpenCnt;
}

void UserProgress::RestoreCareer() const {
    UserInfo& user = PlayerData::userInfo();
    user.Grail = Grail;
    user.MaxGrail = MaxGrail;
    EventManager::InvokeEvent(EventID::GRAIL_CHANGED);
    user.playerLv = Level;
    // Without the two levels, so that the lobby does not celebrate a level that was won long ago.
    EventManager::InvokeEvent(EventID::PLAYERlV_CHANGED);

    PlayerData::counterInfo().changeNameCount = SetNameCnt;
    PlayerData::counterInfo().GuideStepID = GuidIds;
    user.winNum = PvpWinCnt;
    user.loseNum = PvpLoseCnt;
    PlayerData::battleInfo().SetNumPVPA(PvpCnt);
    PlayerData::battleInfo().SetNumPVEA(PveCnt);
    user.SetPVETimes(PveTimeLeft);
    EventManager::InvokeEvent(EventID::PVE_TIMES_CHANGED);
}

void UserProgress::RestorePass() const {
    UserInfo& user = PlayerData::userInfo();
    // FromRecords writes 1 or 0; any other number counts as not VIP.
    user.isVip = Vip == 1;
    EventManager::InvokeEvent(EventID::VIP_STATUS_CHANGE);
    std::ranges::copy(FreeAwards, user.NormalPass.begin());
    std::ranges::copy(ChargeAwards, user.VipPass.begin());
    // The copy does not say how far the pass is unlocked, so that is worked out again from the start.
    user.UnlockedPassRewardIdx = 0;
    user.RefreshPassReward();
}

void UserProgress::RestoreCollection() const {
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    bag.itemsHave = PotionsBag;
    bag.groups = PotionFormation;
    bag.curGroupIdx = FormationId;
    // Runs once the items, the decks and the index are all in place, since it has to see them
    // together. RefreshCrt follows so that it works from the repaired bag, and the events come
    // last so that listeners see the final state.
    bag.CheckAndRepair();
    bag.RefreshCrt();
    EventManager::InvokeEvent(EventID::DICEBAG_CHANGED);
    EventManager::InvokeEvent(EventID::ARRAY_STATUS_CHANGE);
    EventManager::InvokeEvent(EventID::BASELVUP_CHANGED);
}
