#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/records/DiceBagInfo.h"
#include "app/records/RecordCheck.h"
#include "app/records/ShopInfo.h"
#include "app/records/TaskInfo.h"
#include "app/records/UserInfo.h"
#include "app/serialize/Json.h"

// The player's progress as the game server keeps it. The fields have the names they travel under.
struct UserProgress {
    // The device that wrote the copy.
    std::string IDFA;
    std::string AppsflyerId;

    std::string FacebookId;
    int LastPlatformType = 1;
    DateTime LastLoginTime;
    uint8_t SignInDays = 0;
    bool TodaySigned = false;
    std::string UsrName;
    int Gold = 0;
    int Diamond = 0;
    // Box pieces held, and boxes opened from them.
    int MetalCnt = 0;
    int MetalOpenCnt = 0;
    int Grail = 0;
    int MaxGrail = 0;
    int Level = 0;
    int SetNameCnt = 0;
    // The tutorial's step.
    int GuidIds = 0;
    int PvpWinCnt = 0;
    int PvpLoseCnt = 0;
    int PvpCnt = 0;
    int PveTimeLeft = 0;
    int Vip = 0;
    // The two rows of the pass.
    std::vector<PassNodeState> FreeAwards;
    std::vector<PassNodeState> ChargeAwards;
    int MarkValue = 0;
    // The collection, the decks, and the deck in use.
    OrderedMap<DiceEnum, DiceItem> PotionsBag;
    std::vector<DiceGroup> PotionFormation;
    int FormationId = 0;
    int PveCnt = 0;
    TaskInfo::TaskProgress taskProgress;
    ShopInfo::ShopProgress shopProgress;

    static UserProgress FromRecords();

    // By the writer's marks alone, so that this install knows its own copy where this version cannot read the rest.
    static bool IsFromThisDevice(const Json& copy);
    // Mends what the records' own check on load mends without loss of progress, and gives false at anything else that
    // the game could not go on with. What it mended, or why it refused, goes to the crash-report log. Throws when the
    // tables that it measures by cannot be read: that is a fault of the install, and says nothing of the copy.
    bool MendOrRefuse();
    // Overwrites the records, saves them and tells the screens. The copy must have been mended and not refused.
    void Restore() const;

    void Fields(auto&& field) {
        field("IDFA", IDFA);
        field("AppsflyerId", AppsflyerId);
        field("FacebookId", FacebookId);
        field("LastPlatformType", LastPlatformType);
        field("LastLoginTime", LastLoginTime);
        field("SignInDays", SignInDays);
        field("TodaySigned", TodaySigned);
        field("UsrName", UsrName);
        field("Gold", Gold);
        field("Diamond", Diamond);
        field("MetalCnt", MetalCnt);
        field("MetalOpenCnt", MetalOpenCnt);
        field("Grail", Grail);
        field("MaxGrail", MaxGrail);
        field("Level", Level);
        field("SetNameCnt", SetNameCnt);
        field("GuidIds", GuidIds);
        field("PvpWinCnt", PvpWinCnt);
        field("PvpLoseCnt", PvpLoseCnt);
        field("PvpCnt", PvpCnt);
        field("PveTimeLeft", PveTimeLeft);
        field("Vip", Vip);
        field("FreeAwards", FreeAwards);
        field("ChargeAwards", ChargeAwards);
        field("MarkValue", MarkValue);
        field("PotionsBag", PotionsBag);
        field("PotionFormation", PotionFormation);
        field("FormationId", FormationId);
        field("PveCnt", PveCnt);
        field("taskProgress", taskProgress);
        field("shopProgress", shopProgress);
    }

private:
    // Mends what the game could not go on with and the copy would lose progress by, and notes it in `check`.
    void Mend(RecordCheck& check);
    bool HasShop() const { return shopProgress.dscs.front() != nullptr; }

    void RestoreAccount() const;
    void RestoreWallet() const;
    void RestoreCareer() const;
    void RestorePass() const;
    void RestoreCollection() const;
};
