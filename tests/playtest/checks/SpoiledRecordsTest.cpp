// Records that still read but hold what the game cannot use, as a build with more kinds of dice or one damaged byte
// leaves them. The game mends them on load, tells the crash-report log, and goes on with all the rest.

#include <fstream>
#include <iterator>
#include <limits>

#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "app/records/RecordRules.h"
#include "app/serialize/SerializeUtil.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "engine/storage/Preferences.h"
#include "engine/system/DataFolder.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Script.h"
#include "sdk/local/LocalCrashSdk.h"

using testing::HasSubstr;

namespace {

// A kind of a later build, and one that the catalogue has but that cannot be collected.
constexpr auto kLaterKind = static_cast<DiceEnum>(57);
constexpr auto kUncollectable = DiceEnum::DICE_SLOTS;

template <class Record>
void Store(const Record& record) {
    Preferences::SetString(fmt::format("PDI_{}", Record::kTypeName), SerializeUtil::SerializeToString(record));
}

void StoreSpoiledRecords() {
    CounterInfo counters;
    counters.GuideStepID = GameConfig::GUIDE_ID_FINISH + 1;
    counters.pieceBoxOpenTimes = -3;
    // Beyond the sign-in table, but the game can use that: every day is collected.
    counters.signinDays = 200;
    counters.IsFacebookLogin = true;
    Store(counters);

    // Each would be refused by the server at every login, so the launch would never end.
    AccountInfo account;
    account.nickname = std::string(300, 'x');
    Store(account);
    DeviceInfo device;
    device.af_id = std::string(3000, 'a');
    // Each byte would go out as a replacement character of three.
    device.idfa = std::string(86, '\xFF');
    Store(device);
    ServerInfo server;
    server.facebookID = std::string(300, 'f');
    server.authorization = "100001.a\nb";
    Store(server);

    DiceBagInfo bag;
    for (const DiceEnum kind :
         {DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT, DiceEnum::DICE_WIND, DiceEnum::DICE_ICE, DiceEnum::DICE_BROKEN}) {
        bag.itemsHave[kind] = DiceItem(kind);
    }
    bag.itemsHave[DiceEnum::DICE_GUN] = DiceItem(DiceEnum::DICE_GUN, 99, -3);
    bag.itemsHave[kLaterKind] = DiceItem(kLaterKind, 2);
    bag.itemsHave[kUncollectable] = DiceItem(kUncollectable);
    bag.itemsHave[DiceEnum::DICE_POISON] = DiceItem(kLaterKind, 1, 4);
    bag.groups = {{{kLaterKind, DiceEnum::DICE_GUN, DiceEnum::DICE_GUN, DiceEnum::DICE_POISON, kUncollectable}},
                  {{DiceEnum::DICE_ICE}}};
    bag.curGroupIdx = 4;
    bag.crt = std::numeric_limits<float>::quiet_NaN();
    Store(bag);

    UserInfo user;
    user.Gold = -50;
    user.Diamond = 40;
    user.Grail = -1;
    user.MaxGrail = -7;
    user.SetPVETimes(-2);
    user.playerLv = 99;
    user.NormalPass[3] = static_cast<PassNodeState>(7);
    user.UnlockedPassRewardIdx = 500;
    Store(user);

    BattleInfo battles;
    battles.pvpData = std::make_shared<PVPBattleData>();
    battles.pvpData->state = static_cast<PVPBattleState>(42);
    battles.pveData = std::make_shared<PVEBattleData>();
    battles.pveData->state = static_cast<PVEBattleState>(43);
    Store(battles);

    TaskInfo tasks;
    for (const int type : {100, 999}) {
        auto task = std::make_shared<Task>();
        task->cell.id = type;
        task->cell.taskType = static_cast<TaskType>(type);
        tasks.dailyTasks.push_back(task);
    }
    Store(tasks);

    ABTestInfo tests;
    tests.Fields([](std::string_view, auto& cache) { cache[ABTestType::AB_GuidePlan] = static_cast<ABTestState>(9); });
    Store(tests);

    ShopInfo shop;
    for (auto& offer : shop.dailyShopCells) offer = std::make_shared<DailyShopCell>();
    shop.dailyShopCells[2]->itemType = DailyShopEnum::Dice;
    shop.dailyShopCells[2]->itemId = static_cast<uint8_t>(kLaterKind);
    Store(shop);
}

std::string CrashReports() {
    std::ifstream file(DataFolder::Path() / LocalCrashSdk::kJournalName);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(SpoiledRecordsTest, TheLobbyTheCollectionAndADuelGoOnWithWhatIsLeft) {
    GameSession session({.start = nullptr});
    StoreSpoiledRecords();
    StartGame();
    session.Launch();
    PlayScript(session, R"(
        wait 1
        tap tabDice
        wait 1
        tap UnlockRoot/DiceDisPlayGo/DICE_GUN
        wait 0.6
        back
        wait 0.6
        tap tabShop
        wait 1
        tap tabBattle
        wait 1
        tap btnBox
        wait 0.6
        back
        wait 0.6
        open SigninDialog
        wait 0.6
        back
        wait 0.6
        battle pvp
        until SettleMentDialog 150
        wait 2
        tap btnOK
        until MainDialog
    )");

    const DiceBagInfo& bag = PlayerData::diceBagInfo();
    EXPECT_FALSE(bag.itemsHave.contains(kLaterKind));
    EXPECT_FALSE(bag.itemsHave.contains(kUncollectable));
    ASSERT_TRUE(bag.itemsHave.contains(DiceEnum::DICE_POISON));
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_POISON).type, DiceEnum::DICE_POISON);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_POISON).chipNum, 4);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_GUN).baseLv, GameConfig::MAX_LV);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_GUN).chipNum, 0);
    ASSERT_EQ(bag.groups.size(), 3u);
    // What fitted its slot kept it.
    EXPECT_EQ(bag.groups[0].items[1], DiceEnum::DICE_GUN);
    EXPECT_EQ(bag.groups[0].items[3], DiceEnum::DICE_POISON);
    EXPECT_EQ(bag.groups[1].items[0], DiceEnum::DICE_ICE);
    EXPECT_EQ(bag.curGroupIdx, 0);
    EXPECT_GT(bag.crt, 1);

    const UserInfo& user = PlayerData::userInfo();
    EXPECT_EQ(user.winNum + user.loseNum, 1);
    EXPECT_EQ(user.Diamond, 40);
    EXPECT_GE(user.Gold, 0);
    EXPECT_GE(user.Grail, 0);
    EXPECT_GE(user.MaxGrail, user.Grail);
    EXPECT_GE(user.PVETimes(), 0);
    EXPECT_LE(user.playerLv, std::ssize(GameConfig::PlayerLvDataList()));
    EXPECT_LT(user.UnlockedPassRewardIdx, 500);

    const CounterInfo& counters = PlayerData::counterInfo();
    EXPECT_EQ(counters.GuideStepID, GameConfig::GUIDE_ID_FINISH);
    EXPECT_EQ(counters.pieceBoxOpenTimes, 0);
    EXPECT_EQ(counters.signinDays, 200);
    EXPECT_FALSE(counters.IsFacebookLogin);
    EXPECT_EQ(PlayerData::accountInfo().nickname, std::string(AccountInfo::kLongestNickname, 'x'));
    EXPECT_THAT(PlayerData::deviceInfo().af_id, testing::SizeIs(testing::AllOf(testing::Gt(0), testing::Lt(100))));
    EXPECT_EQ(PlayerData::serverInfo().facebookID, "");
    EXPECT_FALSE(PlayerData::battleInfo().pveData && !IsEnumerator(PlayerData::battleInfo().pveData->state));
    ASSERT_EQ(PlayerData::taskInfo().dailyTasks.size(), 1u);
    EXPECT_EQ(PlayerData::taskInfo().dailyTasks[0]->cell.id, 100);
    // As the record holds it: that test is over, and the game gives its first group whatever the record holds.
    ABTestState guideGroup{};
    PlayerData::abTestInfo().Fields(
        [&](std::string_view, auto& cache) { guideGroup = cache.at(ABTestType::AB_GuidePlan); });
    EXPECT_THAT(guideGroup, testing::AnyOf(ABTestState::A, ABTestState::B));

    // Each finding says what was dropped or mended, and from which record.
    const std::string reports = CrashReports();
    const std::pair<std::string_view, std::string> findings[] = {
        {"DiceBag.DiceBagInfo", "an unknown kind of dice: 57 at level 2 with 0 chips"},
        {"DiceBag.DiceBagInfo", "an unknown kind of dice: DICE_SLOTS at level 1 with 0 chips"},
        {"DiceBag.DiceBagInfo", "an unknown kind of dice: 57 in the place of DICE_POISON"},
        {"DiceBag.DiceBagInfo",
         fmt::format("a dice level out of range: DICE_GUN at level 99, now {}", GameConfig::MAX_LV)},
        {"DiceBag.DiceBagInfo", "a negative number of chips: DICE_GUN with -3"},
        {"DiceBag.DiceBagInfo", "the wrong number of decks: 2"},
        {"DiceBag.DiceBagInfo",
         "a deck that is not five owned kinds: deck 0 of 57 DICE_GUN DICE_GUN DICE_POISON "
         "DICE_SLOTS, now DICE_FIRE DICE_GUN DICE_ELECT DICE_POISON DICE_WIND"},
        {"DiceBag.DiceBagInfo",
         "a deck that is not five owned kinds: deck 1 of DICE_ICE, now DICE_ICE DICE_FIRE "
         "DICE_ELECT DICE_WIND DICE_BROKEN"},
        {"DiceBag.DiceBagInfo",
         "a deck that is not five owned kinds: deck 2 of no kinds, now DICE_FIRE DICE_ELECT "
         "DICE_WIND DICE_ICE DICE_BROKEN"},
        {"DiceBag.DiceBagInfo", "a deck index out of range: 4"},
        {"DiceBag.DiceBagInfo", "a broken critical damage: nan"},
        {"UserInfo", "a negative balance: Gold -50"},
        {"UserInfo", "a negative balance: Grail -1"},
        {"UserInfo", "a negative balance: MaxGrail -7"},
        {"UserInfo", "a negative balance: pveTimes -2"},
        {"UserInfo", "a player level out of range: 99, now 1"},
        {"UserInfo", "a broken row of the pass: NormalPass node 3 in state 7, broken nodes 1"},
        {"UserInfo", "a pass index out of range: 500"},
        {"BattleInfo", "a battle in an unknown state: duel in state 42"},
        {"BattleInfo", "a battle in an unknown state: co-op in state 43"},
        {"ShopInfo", "a broken offer in the shop: cell 2 of Dice 57 for"},
        {"TaskInfo", "a task that this version does not know: 999 of type 999"},
        {"ABTestInfo", "an unknown group of a test: AB_GuidePlan in group 9"},
        {"CounterInfo", fmt::format("a tutorial step that is no step: {}, now {}", GameConfig::GUIDE_ID_FINISH + 1,
                                    GameConfig::GUIDE_ID_FINISH)},
        {"CounterInfo", "a negative count of chests opened: -3"},
        {"CounterInfo", "a link to a sign-in that the account does not hold"},
        {"AccountInfo", "a nickname longer than the rename takes: 300 characters in 300 bytes"},
        {"DeviceInfo", "an id that cannot be sent: af_id of 3000 bytes"},
        {"DeviceInfo", "an id that cannot be sent: idfa of 86 bytes"},
        {"ServerInfo", "an id that cannot be sent: facebookID of 300 bytes"},
        {"ServerInfo", "a token that no request could carry: 10 bytes"},
    };
    for (const auto& [record, finding] : findings) {
        EXPECT_THAT(reports, HasSubstr(fmt::format("key:PDI_{}: {}", record, finding)));
    }
}

// Numbers at the edges of their types, which the launch, a new day or the lobby would otherwise carry past them.
TEST(SpoiledRecordsTest, NumbersAtTheEdgesOfTheirTypesStayThereOrAreMended) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameSession session({.start = nullptr});
    CounterInfo counters;
    counters.loginTime = counters.loginDays = kMost;
    Store(counters);
    DiceBagInfo bag;
    for (const DiceEnum kind : RecordRules::StarterDeck()) bag.itemsHave[kind] = DiceItem(kind);
    const DiceGroup deck{{RecordRules::StarterDeck().begin(), RecordRules::StarterDeck().end()}};
    bag.groups = {deck, deck, deck};
    bag.crt = 1e30f;
    Store(bag);
    UserInfo user;
    user.lastWatchedPVPAdTime = std::numeric_limits<int64_t>::max();
    user.BoxPieceNum = user.temporaryBoxPiece = kMost;
    Store(user);
    StartGame();
    session.Launch();
    PlayScript(session, R"(
        wait 1
        clock +86400
        wait 1
        set UserInfo.temporaryBoxPiece 5
        tap btnBox
        wait 0.6
        back
        wait 0.6
        set UserInfo.temporaryBoxPiece 0
    )");

    EXPECT_EQ(PlayerData::counterInfo().loginTime, kMost);
    EXPECT_EQ(PlayerData::counterInfo().loginDays, kMost);
    EXPECT_THAT(PlayerData::diceBagInfo().crt, testing::AllOf(testing::Gt(1), testing::Lt(100)));
    EXPECT_EQ(PlayerData::userInfo().lastWatchedPVPAdTime, 0);
    EXPECT_EQ(PlayerData::userInfo().BoxPieceNum, kMost);
    EXPECT_EQ(PlayerData::userInfo().temporaryBoxPiece, 0);
    const std::string reports = CrashReports();
    EXPECT_THAT(reports, HasSubstr("key:PDI_DiceBag.DiceBagInfo: a broken critical damage: 1e+30"));
    EXPECT_THAT(reports, HasSubstr(fmt::format("key:PDI_UserInfo: a time of the duel bonus outside the calendar: {}",
                                               std::numeric_limits<int64_t>::max())));
}
