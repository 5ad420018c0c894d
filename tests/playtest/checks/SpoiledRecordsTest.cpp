// Records that still read but hold what the game cannot use, as a build with more kinds of dice or one damaged byte
// leaves them. The game mends them on load, tells the crash-report log, and goes on with all the rest.

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "app/records/RecordRules.h"
#include "app/serialize/SerializeUtil.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/PVPFighter.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/PVPBattle.h"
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
    // Writes past PlayerData, straight to the key that the load reads, so the bad values arrive
    // there as they are. UserInfo goes to PDI_UserInfo, the same key that its findings in the
    // crash reports carry.
    Preferences::SetString(fmt::format("PDI_{}", Record::kTypeName), SerializeUtil::SerializeToString(record));
}

// Must run before StartGame, which loads what is stored here. Sound values stand among the spoiled
// ones, such as 40 diamonds, task 100 and the gun in its slot of deck 0, so that the test can tell
// mending a field from throwing the whole record away.
void StoreSpoiledRecords() {
    CounterInfo counters;
    // One step past the last, which the load brings back to GUIDE_ID_FINISH.
    counters.GuideStepID = GameConfig::GUIDE_ID_FINISH + 1;
    counters.pieceBoxOpenTimes = -3;
    // Beyond the sign-in table, but the game can use that: every day is collected.
    counters.signinDays = 200;
    // Claims a link that the server record stored below cannot back: its facebookID is too long
    // and gets emptied, so this flag has to go as well.
    counters.IsFacebookLogin = true;
    Store(counters);

    // Each would be refused by the server at every login, so the launch would never end.
    AccountInfo account;
    account.nickname = std::string(300, 'x');
    Store(account);
    DeviceInfo device;
    // Too long as it stands, while the idfa below is short until it is encoded: its 86 bytes
    // become 86 * 3 = 258.
    device.af_id = std::string(3000, 'a');
    // Each byte would go out as a replacement character of three.
    device.idfa = std::string(86, '\xFF');
    Store(device);
    ServerInfo server;
    server.facebookID = std::string(300, 'f');
    // The line break spoils this token, not its length, which is only the 10 bytes that the
    // finding names.
    server.authorization = "100001.a\nb";
    Store(server);

    DiceBagInfo bag;
    // Five sound kinds, enough to fill any deck. The mended decks draw on them in this order,
    // skipping a kind that the deck already has.
    for (const DiceEnum kind :
         {DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT, DiceEnum::DICE_WIND, DiceEnum::DICE_ICE, DiceEnum::DICE_BROKEN}) {
        bag.itemsHave[kind] = DiceItem(kind);
    }
    // Both numbers are wrong, but the kind is sound: the die stays owned, its level is lowered to
    // MAX_LV and its chips are set to 0.
    bag.itemsHave[DiceEnum::DICE_GUN] = DiceItem(DiceEnum::DICE_GUN, 99, -3);
    bag.itemsHave[kLaterKind] = DiceItem(kLaterKind, 2);
    bag.itemsHave[kUncollectable] = DiceItem(kUncollectable);
    // The key and the item disagree about the kind. The key wins: the item stays under
    // DICE_POISON, takes that type and keeps its 4 chips.
    bag.itemsHave[DiceEnum::DICE_POISON] = DiceItem(kLaterKind, 1, 4);
    // Deck 0 holds an unknown kind, the gun twice and a kind that cannot be owned. The first gun
    // and the poison keep slots 1 and 3, and slots 0, 2 and 4 are filled with fire, elect and
    // wind. Deck 1 has one kind where five are needed, and the third deck is absent, so the load
    // has to add it.
    bag.groups = {{{kLaterKind, DiceEnum::DICE_GUN, DiceEnum::DICE_GUN, DiceEnum::DICE_POISON, kUncollectable}},
                  {{DiceEnum::DICE_ICE}}};
    // Past the end even when the third deck has been added, so the choice falls back to deck 0.
    bag.curGroupIdx = 4;
    // A NaN compares false with every number, so a check that only asks whether the value is too
    // small or too large would let it through.
    bag.crt = std::numeric_limits<float>::quiet_NaN();
    Store(bag);

    UserInfo user;
    user.Gold = -50;
    // Sound, and expected to come through the load and the duel unchanged beside its broken
    // neighbours.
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
    // The two battles get different numbers outside their enums, so that each finding can be told
    // from the other.
    battles.pvpData->state = static_cast<PVPBattleState>(42);
    battles.pveData = std::make_shared<PVEBattleData>();
    battles.pveData->state = static_cast<PVEBattleState>(43);
    Store(battles);

    TaskInfo tasks;
    // Type 100 is known to the game and 999 is not, so exactly one of the two tasks must survive,
    // and it must be the first.
    for (const int type : {100, 999}) {
        auto task = std::make_shared<Task>();
        task->cell.id = type;
        task->cell.taskType = static_cast<TaskType>(type);
        tasks.dailyTasks.push_back(task);
    }
    Store(tasks);

    ABTestInfo tests;
    // The cache is reached through Fields, which passes each field with its name. State 9 is
    // neither of the groups that the test accepts afterwards.
    tests.Fields([](std::string_view, auto& cache) { cache[ABTestType::AB_GuidePlan] = static_cast<ABTestState>(9); });
    Store(tests);

    ShopInfo shop;
    // Every cell gets an offer, but only cell 2 is given the unknown kind, so the finding must
    // name that cell.
    for (auto& offer : shop.dailyShopCells) offer = std::make_shared<DailyShopCell>();
    shop.dailyShopCells[2]->itemType = DailyShopEnum::Dice;
    shop.dailyShopCells[2]->itemId = static_cast<uint8_t>(kLaterKind);
    Store(shop);
}

// Returns the whole journal, line breaks included. If the file cannot be opened, the result is an
// empty string, and the searches for findings then fail one by one.
std::string CrashReports() {
    std::ifstream file(DataFolder::Path() / LocalCrashSdk::kJournalName);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

// Goes through the whole life of a spoiled profile: the records are stored, loaded and mended,
// then used by the screens that show them and by a duel played to its end. Only then are the
// records in memory compared with what should be left, and the journal searched for a finding on
// each repair.
TEST(SpoiledRecordsTest, TheLobbyTheCollectionAndADuelGoOnWithWhatIsLeft) {
    // The session begins without starting the game, which leaves room to store the records first.
    // Stored after StartGame, they would miss the load that mends them.
    GameSession session({.start = nullptr});
    StoreSpoiledRecords();
    StartGame();
    session.Launch();
    // The path leads through the places that use mended values: the collection and the gun's own
    // page, the shop with its broken offer, the chest, the sign-in table with 200 days, and a duel
    // with the mended deck. A line that fails throws and ends the test here.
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
    // Asserted, because at() below would throw if the die were gone.
    ASSERT_TRUE(bag.itemsHave.contains(DiceEnum::DICE_POISON));
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_POISON).type, DiceEnum::DICE_POISON);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_POISON).chipNum, 4);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_GUN).baseLv, GameConfig::MAX_LV);
    EXPECT_EQ(bag.itemsHave.at(DiceEnum::DICE_GUN).chipNum, 0);
    // Two decks were stored. The count is asserted because the lines below index into the list.
    ASSERT_EQ(bag.groups.size(), 3u);
    // What fitted its slot kept it.
    EXPECT_EQ(bag.groups[0].items[1], DiceEnum::DICE_GUN);
    EXPECT_EQ(bag.groups[0].items[3], DiceEnum::DICE_POISON);
    EXPECT_EQ(bag.groups[1].items[0], DiceEnum::DICE_ICE);
    EXPECT_EQ(bag.curGroupIdx, 0);
    // Also fails for a NaN, since that is not greater than 1.
    EXPECT_GT(bag.crt, 1);

    const UserInfo& user = PlayerData::userInfo();
    // The stored record had no duels, so the one just played makes the sum 1, whoever won it.
    EXPECT_EQ(user.winNum + user.loseNum, 1);
    EXPECT_EQ(user.Diamond, 40);
    // The duel may have changed gold and trophies since the load, so these are held to bounds and
    // not to exact values.
    EXPECT_GE(user.Gold, 0);
    EXPECT_GE(user.Grail, 0);
    EXPECT_GE(user.MaxGrail, user.Grail);
    EXPECT_GE(user.PVETimes(), 0);
    // Levels count from 1, so the size of the list is itself the highest level. std::ssize keeps
    // the comparison between signed numbers.
    EXPECT_LE(user.playerLv, std::ssize(GameConfig::PlayerLvDataList()));
    EXPECT_LT(user.UnlockedPassRewardIdx, 500);

    const CounterInfo& counters = PlayerData::counterInfo();
    EXPECT_EQ(counters.GuideStepID, GameConfig::GUIDE_ID_FINISH);
    EXPECT_EQ(counters.pieceBoxOpenTimes, 0);
    EXPECT_EQ(counters.signinDays, 200);
    EXPECT_FALSE(counters.IsFacebookLogin);
    // Cut to the longest length allowed, not emptied, so the player keeps the beginning of the
    // name.
    EXPECT_EQ(PlayerData::accountInfo().nickname, std::string(AccountInfo::kLongestNickname, 'x'));
    // The id must be neither empty nor still 3000 bytes long. Its text is not fixed, so only the
    // length is bounded.
    EXPECT_THAT(PlayerData::deviceInfo().af_id, testing::SizeIs(testing::AllOf(testing::Gt(0), testing::Lt(100))));
    // Emptied and not cut, unlike the nickname: a shortened id would no longer name the same
    // account.
    EXPECT_EQ(PlayerData::serverInfo().facebookID, "");
    // Holds either when the co-op battle was dropped or when its state is one that the enum has.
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
    // Pairs of a record's type name and a part of the message. Parts are enough: the shop's line
    // stops before the price, which this test does not fix. Levels and steps that come from
    // GameConfig are formatted in, so that a change to those constants does not break the list.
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
        // Searches for a line such as "key:PDI_UserInfo: a negative balance: Gold -50". The order
        // of the findings does not matter, and each missing one is reported by itself.
        EXPECT_THAT(reports, HasSubstr(fmt::format("key:PDI_{}: {}", record, finding)));
    }
}

// Numbers at the edges of their types, which the launch, a new day or the lobby would otherwise carry past them.
TEST(SpoiledRecordsTest, NumbersAtTheEdgesOfTheirTypesStayThereOrAreMended) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameSession session({.start = nullptr});
    CounterInfo counters;
    // The script moves the clock on by a day, and one more login day added to this count would
    // overflow the int.
    counters.loginTime = counters.loginDays = kMost;
    Store(counters);
    DiceBagInfo bag;
    // All the kinds of the starter deck are owned, and the three decks below are complete, so the
    // critical damage is the only thing to mend in this record.
    for (const DiceEnum kind : RecordRules::StarterDeck()) bag.itemsHave[kind] = DiceItem(kind);
    const DiceGroup deck{{RecordRules::StarterDeck().begin(), RecordRules::StarterDeck().end()}};
    bag.groups = {deck, deck, deck};
    // Finite, unlike the NaN of the test above, so a check for NaN alone would miss it.
    bag.crt = 1e30f;
    Store(bag);
    UserInfo user;
    // Any interval added to this time would overflow, so the load has to reset it to 0.
    user.lastWatchedPVPAdTime = std::numeric_limits<int64_t>::max();
    // Both are full, so their sum does not fit an int. The total has to stop at the most and not
    // wrap around.
    user.BoxPieceNum = user.temporaryBoxPiece = kMost;
    Store(user);
    StartGame();
    session.Launch();
    // 86400 seconds make one day. The script then puts 5 more pieces beside the full count, so
    // that opening the chest meets the same sum again, and takes them away at the end.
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

// Each step of play finds the counts that it adds to at the most that an int holds, and must leave them there: one that
// stepped past would wrap around to the least, and under the sanitizers the game would stop at that step.
TEST(SpoiledRecordsTest, CountsThatPlayAddsToStayAtTheEdgeOfTheirType) {
    // Static, so that the lambdas below can use it without capturing it, even where fmt takes it
    // by reference.
    static constexpr int kMost = std::numeric_limits<int>::max();
    constexpr std::string_view kDailyTask = "TaskInfo.dailyTasks.0.currentTimes";
    constexpr std::string_view kWeeklyTask = "TaskInfo.weekTasks.0.currentTimes";
    // Ends each line with a break, so that more lines can be appended directly. For UserInfo.Grail
    // it gives "set UserInfo.Grail 2147483647" where an int has 32 bits.
    const auto atTheEdge = [](std::initializer_list<std::string_view> paths) {
        std::string lines;
        for (const std::string_view path : paths) lines += fmt::format("set {} {}\n", path, kMost);
        return lines;
    };
    // The first daily and weekly tasks, set to count a deed of any battle.
    const auto tasksOf = [](TaskType daily, TaskType weekly) {
        // Three lines for each list, six in all. With GetDicePiece and OpenBox, the first daily
        // task counts pieces and the first weekly task counts chests.
        std::string lines;
        for (const auto& [list, type] : {std::pair{"dailyTasks", daily}, {"weekTasks", weekly}}) {
            lines += fmt::format(
                "set TaskInfo.{0}.0.cell.taskType {1}\nset TaskInfo.{0}.0.cell.taskItemId -100\n"
                "set TaskInfo.{0}.0.cell.taskBattleType 0\n",
                list, ToInt(type));
        }
        return lines;
    };
    // The function keeps its own copy of the text, because the steps are played long after this
    // call has returned.
    const auto script = [](std::string text) { return [text](GameSession& session) { PlayScript(session, text); }; };
    // So many trophies that a duel, won or lost, changes no level.
    const std::string topPlayer = atTheEdge({"UserInfo.Grail", "UserInfo.MaxGrail"}) +
                                  fmt::format("set UserInfo.playerLv {}\n", GameConfig::PlayerLvDataList().size());
    // One row of the table. The loop at the end plays setUp, raises every path in counts to kMost,
    // calls play, and then expects each of those paths to hold kMost still. A path must not stand
    // in both setUp and counts, or the value from setUp would be lost.
    struct Step {
        std::string_view name;
        // What the step needs besides.
        std::string setUp;
        // At the edge before the step, and still there after it.
        std::vector<std::string_view> counts;
        // A function and not a script text, since some steps also check a label or act on the
        // battle directly.
        std::function<void(GameSession&)> play;
    };
    // The steps share one session and run in this order, so each has to end in the lobby, where
    // the next begins. What one sets stays for those after it: the co-op run puts the player's
    // level back to 1 because the duels before it left it at the top.
    const Step steps[] = {
        // 200 gold and 30 diamonds.
        {"the gifts of a task",
         "set TaskInfo.dailyTasks.0.currentTimes 1000\nset TaskInfo.dailyTasks.0.isClaimRewards false\n"
         "set TaskInfo.dailyTasks.0.giftBeans "
         R"([{"ID":10200,"GiftType":0,"GiftIds":[0],"Icon":"","Num":200,"Name":4003},)"
         R"({"ID":20030,"GiftType":1,"GiftIds":[0],"Icon":"","Num":30,"Name":4004}])",
         {"UserInfo.Gold", "UserInfo.Diamond"},
         script("tap taskBtn\nwait 0.6\ntap Daily1\nwait 0.6\nback\nwait 0.6")},
        {"the pass",
         "trophies 60\nwait 1\ntap PlayerLvChangeDialog/Content/okBtn\nwait 1",
         {"UserInfo.Gold", "UserInfo.Diamond"},
         script("tap NormalRow/0\nwait 1\ntap VipRow/1\nwait 1")},
        // The chips of whichever kinds it gives.
        {"a piece chest",
         tasksOf(TaskType::GetDicePiece, TaskType::OpenBox) + "set UserInfo.BoxPieceNum 40",
         {"CounterInfo.pieceBoxOpenTimes", "UserInfo.Gold", "DiceBagInfo.itemsHave.DICE_FIRE.chipNum",
          "DiceBagInfo.itemsHave.DICE_ELECT.chipNum", "DiceBagInfo.itemsHave.DICE_WIND.chipNum",
          "DiceBagInfo.itemsHave.DICE_ICE.chipNum", "DiceBagInfo.itemsHave.DICE_BROKEN.chipNum", kDailyTask,
          kWeeklyTask},
         script("tap btnBox\nwait 0.6\ntap okBtn\nuntil RewardDialog 1\nwait 0.6\ndismiss RewardDialog")},
        // The other halves of the sums are at the edge too: the duels won beside those lost, and the co-op runs beside
        // the duels. The share of duels won, shown beside the player's name, is then a half.
        {"a lost duel",
         tasksOf(TaskType::BattleTimes, TaskType::BattleTimes) + topPlayer +
             atTheEdge({"UserInfo.winNum", "BattleInfo.numPVEA"}) + "set CounterInfo.firstLoseTotalNum 4",
         {"UserInfo.loseNum", "BattleInfo.comboPVPLoseNum", "BattleInfo.numPVPA", "CounterInfo.loseCount",
          "UserInfo.BoxPieceNum", kDailyTask, kWeeklyTask},
         [](GameSession& session) {
             PlayScript(session, "tap btnPVP\nuntil SettleMentDialog 180\nwait 2");
             // Duels won and lost both stand at 2147483647, and their sum of 4294967294 does not
             // fit an int. A wrong label is only noted here, so that the duel can still be closed
             // and the lobby reached.
             EXPECT_NO_THROW(PlayScript(session, "reads playerDownView/winSclTxt 50%"));
             PlayScript(session, "tap btnOK\nuntil MainDialog\nwait 3");
         }},
        // The streak pays by its length, and the ad watched before in diamonds too.
        {"a won duel",
         tasksOf(TaskType::BattleTimes, TaskType::BattleWinTimes) + topPlayer +
             atTheEdge({"UserInfo.loseNum", "BattleInfo.numPVEA"}) + "set UserInfo.isWatchedPVPAd true",
         {"UserInfo.winNum", "BattleInfo.comboPVPWinNum", "BattleInfo.numPVPA", "UserInfo.Grail", "UserInfo.Gold",
          "UserInfo.Diamond", "UserInfo.BoxPieceNum", kDailyTask, kWeeklyTask},
         [](GameSession& session) {
             PlayScript(session, "tap btnPVP\nuntil BattleFieldDialog 30\nwait 5");
             // Takes all the lives of the upper fighter at once, so the win does not depend on the
             // luck of the dice.
             Ref(BattleModule::Current<PVPBattle>())->upFighter->Hurt(PVPFighterData::kLives);
             PlayScript(session,
                        "until victoryTitle 30\nwait 2\ntap btnOK\nwait 2\ntap btnOK\nuntil MainDialog\nwait 3");
         }},
        // With a partner for a new player, who soon lets a virus through.
        {"a co-op run",
         tasksOf(TaskType::BattleTimes, TaskType::BattleTimes) + atTheEdge({"BattleInfo.numPVPA"}) +
             "set UserInfo.playerLv 1",
         {"BattleInfo.numPVEA", "UserInfo.BoxPieceNum", kDailyTask, kWeeklyTask},
         script(
             "battle coop\nuntil PVESettlementDialog 600\nuntil btnOK\nwait 1\ntap btnOK\nuntil MainDialog\nwait 3")},
        {"a practice",
         tasksOf(TaskType::BattleTimes, TaskType::BattleTimes),
         {"BattleInfo.numPractice", kDailyTask, kWeeklyTask},
         script("battle practice\nwait 20\ntap surrenderBtn\nwait 1\ntap btnOk\nuntil MainDialog\nwait 2")},
        {"the help on merging",
         {},
         {"CounterInfo.TipsShow"},
         script("tap btnMenu\nwait 0.6\ntap playBtn\nwait 0.6\ntap Merge/confirmBtn\nwait 0.6\n"
                "tap GuideTipDialog/Content/btnClose\nwait 0.6\nback\nwait 0.6\nback\nwait 0.6")},
        // Paid for, as every rename after the first, from the profile. That shows the share of duels won too.
        {"a rename",
         atTheEdge({"UserInfo.winNum", "UserInfo.loseNum"}) + "set UserInfo.Diamond 1000",
         {"CounterInfo.changeNameCount"},
         [](GameSession& session) {
             PlayScript(session, "tap btnPlayer\nwait 0.6");
             // The same sum as after the lost duel, shown by another dialog. A wrong label does
             // not stop the rename that follows.
             EXPECT_NO_THROW(PlayScript(session, "reads WinRate/Value/Text 50%"));
             PlayScript(session,
                        "tap btnChange\nwait 0.6\ntap inputField\ntype Pippa\nwait 0.2\ntap btnConfirm\n"
                        "until MessageBoxDialog\nwait 0.6\ntap btnOk\nwait 0.6\n"
                        "tap UserInfoDialog/Content/closeBtn\nwait 0.6");
         }},
        {"a die's new level",
         tasksOf(TaskType::DiceLvUp, TaskType::DiceLvUp) +
             "set DiceBagInfo.itemsHave.DICE_FIRE.chipNum 1000\nset UserInfo.Gold 1000",
         {"AnalyticsInfo.diceUpLvTimes", kDailyTask, kWeeklyTask},
         script("tap tabDice\nwait 1\ntap UnlockRoot/DiceDisPlayGo/DICE_FIRE\nwait 0.5\ntap btnUpLv\nwait 0.6\n"
                "tap Actions/btnUpLv\nuntil DiceBaseLvUpDialog 1\nwait 0.6\ntap okBtn\nwait 0.6\nback\nwait 0.6\n"
                "tap tabBattle\nwait 1")},
        {"a new day and a new week",
         {},
         {"CounterInfo.loginDays", "TaskInfo.dailyTaskTimes", "TaskInfo.weekTaskTimes"},
         script("away 604800\nwait 3")},
    };

    // Started in the usual way, since the counts are set during play and not stored before the
    // load.
    GameSession session;
    session.Launch();
    // The tasks, which the steps count in, are unlocked.
    PlayScript(session, "tasks\nwait 0.6\ntap btnOk\nwait 0.6");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        PlayScript(session, step.setUp);
        // After setUp, so that nothing in it can move a count away from the edge before the step
        // is played.
        for (const std::string_view count : step.counts) PlayScript(session, fmt::format("set {} {}", count, kMost));
        // Not guarded: if a step throws, the test ends, because the next one would begin on an
        // unknown screen.
        step.play(session);
        for (const std::string_view count : step.counts) {
            // Each count is checked by itself, so one that moved is named and the others are still
            // looked at.
            EXPECT_NO_THROW(PlayScript(session, fmt::format("expect {} {}", count, kMost))) << count;
        }
    }
}
