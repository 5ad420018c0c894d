/*
 * Follows the player's records between the live objects and their text in Preferences: what a save
 * writes, what the first access loads, mends or upgrades, and what is put aside under a backup
 * key. Records load on first access, so a test that needs a certain stored text writes it before
 * it calls a PlayerData accessor. Live values are read through PlayerData, while StoredRecord
 * decodes the store again and so proves that a value was really written.
 */
#include <cstdlib>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "app/serialize/SerializeUtil.h"
#include "app/shop/ShopModule.h"
#include "app/tasks/TaskModule.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/RecordsTest.h"
#include "support/TemporaryResources.h"

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Starts without having touched the records, so that a test can first put something in the store.
using PlayerDataTest = EngineTest;

// Instance() has run by the time GetString reads the store, so a write made on first access is
// already in the text. The result is a separate object, and changing it does not touch the live
// record.
template <class Record>
Record StoredRecord() {
    return SerializeUtil::DeserializeString<Record>(Preferences::GetString(Record::Instance().PrefsKey()));
}

// Runs in a process of its own and leaves only the data folder behind. The values differ from
// those of a new player, so a record that was not read back shows up in the second run.
void PlayFirstRun(const std::filesystem::path& folder) {
    const Engine engine({.dataFolder = folder});
    MakeVeteran();
    PlayerData::userInfo().AddGold(1234, CoinChangeReasonEnum::GM);
    // The first copy makes the kind owned and the other two become chips, so the second run finds
    // a chipNum of 2.
    PlayerData::diceBagInfo().AddDice(DiceEnum::DICE_GUN, 3);
    PlayerData::diceBagInfo().AddDice(DiceEnum::DICE_POISON, 1);
    PlayerData::diceBagInfo().groups[1].items[0] = DiceEnum::DICE_GUN;
    PlayerData::timeInfo().lastLoginTime = DateTime(2027, 3, 4, 5, 6, 7);
    PlayerData::settingInfo().SetIsMusicOn(false);
    PlayerData::accountInfo().nickname = "Ada";
    PlayerData::battleInfo().pvpData = std::make_shared<PVPBattleData>();
    PlayerData::battleInfo().pvpData->round = 4;
    // The task and shop modules run before the lines that reach into dailyTasks[1] and
    // dailyShopCells[5], which need a task and an offer to be there.
    TaskModule::Instance().CheckUnlock();
    PlayerData::taskInfo().dailyTasks[1]->currentTimes = 1;
    ShopModule::Instance();
    PlayerData::shopInfo().dailyShopCells[5]->isClaimed = true;
    PlayerData::SaveAll();
    // Saved explicitly with data in it, and still expected to hold none in the next run.
    PlayerData::playerDataConfig().data.emplace();
    PlayerData::playerDataConfig().Save();
}

}  // namespace

TEST(RestartTest, TheRecordsSurvive) {
    const TemporaryFolder folder;
    // The first run happens in a child process, so no record object of it exists here and the
    // second engine has to read the folder. std::_Exit skips static destructors, which leaves them
    // no chance to save anything late.
    ASSERT_EXIT((PlayFirstRun(folder.Path()), std::_Exit(0)), testing::ExitedWithCode(0), "");

    const Engine engine({.dataFolder = folder.Path()});
    // Listens before the first record is touched, so that events raised while loading are caught
    // too.
    EventLog events{EventID::GLOBAL_CRT_CHANGED, EventID::ON_DAILYSHOP_FRESH};
    EXPECT_EQ(PlayerData::userInfo().Gold, 1234);
    const DiceBagInfo& bag = PlayerData::diceBagInfo();
    // Five starting kinds plus the gun and the poison dice.
    ASSERT_EQ(bag.itemsHave.size(), 7u);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_GUN).chipNum, 2);
    EXPECT_EQ(std::prev(bag.itemsHave.end())->first, DiceEnum::DICE_POISON);
    ASSERT_EQ(bag.groups.size(), 3u);
    EXPECT_EQ(bag.groups[1].items[0], DiceEnum::DICE_GUN);
    EXPECT_EQ(PlayerData::timeInfo().lastLoginTime, DateTime(2027, 3, 4, 5, 6, 7));
    EXPECT_FALSE(PlayerData::settingInfo().IsMusicOn());
    EXPECT_EQ(PlayerData::accountInfo().nickname, "Ada");
    ASSERT_TRUE(PlayerData::battleInfo().pvpData);
    EXPECT_EQ(PlayerData::battleInfo().pvpData->round, 4);
    EXPECT_EQ(PlayerData::taskInfo().dailyTasks.at(1)->currentTimes, 1);
    // Starting the shop gives it the chance to replace the offers; the claimed mark then proves
    // that it kept the stored ones.
    ShopModule::Instance();
    ASSERT_TRUE(PlayerData::shopInfo().dailyShopCells[5]);
    EXPECT_TRUE(PlayerData::shopInfo().dailyShopCells[5]->isClaimed);
    EXPECT_FALSE(PlayerData::playerDataConfig().data);
    // Neither the starter deck nor new offers were made.
    EXPECT_THAT(events.Take(), testing::IsEmpty());
}

TEST_F(PlayerDataTest, ADamagedRecordCostsOnlyItselfAndIsKeptAside) {
    const std::string user = StoredText<UserInfo>([](auto& info) { info.Gold = 77; });
    const std::string counters = StoredText<CounterInfo>([](auto& info) { info.loginTime = 9; });
    // One text that cannot be decoded, an empty one, a sound one of another record, and one that
    // breaks off near its end. Taking off 8 characters leaves whole groups of Base64, so the last
    // one still decodes and fails only while its fields are read.
    const std::map<std::string, std::string> damaged = {
        {"PDI_TimeInfo", "not Base64!"},
        {"PDI_TaskInfo", ""},
        {"PDI_ShopInfo", user},
        {"PDI_CounterInfo", counters.substr(0, counters.size() - 8)},
    };
    Preferences::SetString("PDI_UserInfo", user);
    for (const auto& [key, text] : damaged) Preferences::SetString(key, text);

    LogCapture log;
    EXPECT_EQ(PlayerData::userInfo().Gold, 77);
    // What was read before the damage showed is gone too.
    EXPECT_EQ(PlayerData::counterInfo().loginTime, 0);
    // Two records were asked for, yet all four damaged ones must be reported, once each: the first
    // access loads others along with them.
    EXPECT_THAT(log.lines, Contains(StartsWith("[PlayerDataInfo] [Load]")).Times(damaged.size()));
    for (const auto& [key, text] : damaged) {
        EXPECT_THAT(log.lines, Contains(StartsWith("[PlayerDataInfo] [Load] error: key:" + key + ", ")));
        // The fallback "none" tells a missing backup from the backup of the empty PDI_TaskInfo.
        EXPECT_EQ(Preferences::GetString(PlayerDataInfoBase::BackupKey(key), "none"), text);
        EXPECT_NE(Preferences::GetString(key), text);
    }
}

TEST_F(PlayerDataTest, ARecordIsKeptAsStoredWhenTheTablesThatCheckItCannotBeRead) {
    const TemporaryResources resources(Resources::Root());
    const std::pair<const char*, std::string> records[] = {
        {"PassRewardBean", StoredText<UserInfo>([](auto& info) {
             info.Gold = 77;
             // Gives the check something to object to, so that an unchanged text below means the
             // mending was held back and not that there was nothing to mend.
             info.Diamond = -5;
         })},
        // Today's offers, one of them a chest and one already bought.
        {"ItemListBean", StoredText<ShopInfo>([](auto& info) {
             for (auto& offer : info.dailyShopCells) offer = std::make_shared<DailyShopCell>();
             info.dailyShopCells[5]->itemType = DailyShopEnum::ItemList;
             info.dailyShopCells[5]->itemId = 9;
             info.dailyShopCells[5]->isClaimed = true;
         })},
    };
    // The tables have to be damaged before the first record is loaded, because its check is what
    // reads them.
    for (const auto& [table, text] : records) resources.Write(fmt::format("Config/Bean/{}", table), "damaged");
    Preferences::SetString("PDI_UserInfo", records[0].second);
    Preferences::SetString("PDI_ShopInfo", records[1].second);

    EXPECT_EQ(PlayerData::userInfo().Gold, 77);
    ASSERT_TRUE(PlayerData::shopInfo().dailyShopCells[5]);
    EXPECT_TRUE(PlayerData::shopInfo().dailyShopCells[5]->isClaimed);
    for (const auto& [key, text] :
         {std::pair{"PDI_UserInfo", records[0].second}, {"PDI_ShopInfo", records[1].second}}) {
        // Neither rewritten nor put aside: a table that cannot be read says nothing against the
        // record, and a later start can still check it.
        EXPECT_EQ(Preferences::GetString(key), text) << key;
        EXPECT_FALSE(Preferences::HasKey(PlayerDataInfoBase::BackupKey(key))) << key;
    }
    const auto faults = Faults::Take();
    for (const auto& [table, text] : records) EXPECT_THAT(faults, Contains(HasSubstr(table)));
}

TEST_F(PlayerDataTest, TheRecordsOfAnOldVersionAreBroughtUpToDate) {
    Preferences::SetString("PDI_VersionInfo", StoredText<VersionInfo>([](auto& info) { info.versionName = "1.0"; }));
    Preferences::SetString("PDI_CounterInfo", StoredText<CounterInfo>([](auto& info) { info.numPVEA = 3; }));
    Preferences::SetString("PDI_UserInfo", StoredText<UserInfo>([](auto& info) {
                               info.pvpCnt = 8;
                               info.SetPVETimes(0);
                           }));

    // The old counts are carried over from two records: 3 from numPVEA and 8 from pvpCnt.
    EXPECT_EQ(PlayerData::battleInfo().TotalBattleNum(), 11);
    EXPECT_TRUE(StoredRecord<CounterInfo>().IsGuideFinish());
    EXPECT_EQ(StoredRecord<UserInfo>().PVETimes(), 5);
    // The parts are compared as numbers, since as text "10" would come before "9". In the next
    // line a missing part counts as 0.
    EXPECT_EQ(VersionInfo::VersionCompare("1.0.10", "1.0.9"), 1);
    EXPECT_EQ(VersionInfo::VersionCompare("1.0", "1.0.0"), 0);
}

TEST_F(PlayerDataTest, ANewPlayerStartsAtTheTutorialWithAName) {
    EXPECT_EQ(PlayerData::counterInfo().GuideStepID, 10);
    // Ten hex digits after "Pip" make 13 characters, one below the 14 that CheckNickname allows.
    EXPECT_THAT(StoredRecord<AccountInfo>().nickname, testing::MatchesRegex("Pip[0-9a-f]{10}"));
    EXPECT_EQ(StoredRecord<DiceBagInfo>().crt, 1.2f);
}

TEST_F(PlayerDataTest, AnUnchangedRecordIsNotWrittenAgain) {
    UserInfo& user = PlayerData::userInfo();
    // With the key gone, only a real write can bring it back. Gold is then changed directly,
    // without a setter, so Save has to notice the difference by itself.
    Preferences::DeleteKey("PDI_UserInfo");
    user.Save();
    EXPECT_FALSE(Preferences::HasKey("PDI_UserInfo"));
    ++user.Gold;
    user.Save();
    EXPECT_TRUE(Preferences::HasKey("PDI_UserInfo"));
}

TEST_F(PlayerDataTest, TheAutoSaveComesAfterFiveSecondsAndThenEveryTwoMinutes) {
    PlayerData::StartAutoSave();
    PlayerData::userInfo().Gold = 1;
    PlayerData::taskInfo().weekTaskTimes = 1;
    // The saves are due at 5 and 125 seconds. The checks fall at 4.9, before the first; at 124.2,
    // where the store still holds the 1 saved before Gold became 2; and at 126.2, after the
    // second.
    Wait(4.9);
    EXPECT_EQ(StoredRecord<UserInfo>().Gold, 0);
    Wait(0.3);
    PlayerData::userInfo().Gold = 2;
    Wait(119);
    EXPECT_EQ(StoredRecord<UserInfo>().Gold, 1);
    Wait(2);
    EXPECT_EQ(StoredRecord<UserInfo>().Gold, 2);
    // The auto save leaves the task record out, although it changed before the first save.
    EXPECT_EQ(StoredRecord<TaskInfo>().weekTaskTimes, 0);
}

TEST_F(PlayerDataTest, TheDeviceIsIdentifiedOnceAndThenAnswersAtOnce) {
    int answers = 0;
    PlayerData::deviceInfo().Refresh({this, [&] { ++answers; }});
    EXPECT_EQ(answers, 0);
    Wait(2);
    const auto first = StoredRecord<DeviceInfo>();
    // A UUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(first.udid.size(), 36u);
    EXPECT_NE(first.idfa, "");

    // No wait follows, so the second answer must come before Refresh returns.
    PlayerData::deviceInfo().Refresh({this, [&] { ++answers; }});
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(PlayerData::deviceInfo().udid, first.udid);
}
