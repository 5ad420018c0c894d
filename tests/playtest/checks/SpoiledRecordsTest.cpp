// Records that still read but hold what the game cannot use, as a build with more kinds of dice or one damaged byte
// leaves them. The game mends them on load, tells the crash-report log, and goes on with all the rest.

#include <fstream>
#include <iterator>
#include <limits>

#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "app/serialize/SerializeUtil.h"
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
    counters.GuideStepID = GameConfig::GUIDE_ID_FINISH;
    Store(counters);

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
    user.playerLv = 99;
    user.NormalPass[3] = static_cast<PassNodeState>(7);
    user.UnlockedPassRewardIdx = 500;
    Store(user);

    BattleInfo battles;
    battles.pvpData = std::make_shared<PVPBattleData>();
    battles.pvpData->state = static_cast<PVPBattleState>(42);
    Store(battles);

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
    EXPECT_LE(user.playerLv, std::ssize(GameConfig::PlayerLvDataList()));

    const std::string reports = CrashReports();
    for (const char* finding :
         {"an unknown kind of dice", "a dice level out of range", "a negative number of chips",
          "a deck that is not five owned kinds", "the wrong number of decks", "a deck index out of range",
          "a negative balance", "a player level out of range", "a broken row of the pass",
          "a battle in an unknown state", "a broken offer in the shop"}) {
        EXPECT_THAT(reports, HasSubstr(finding));
    }
    EXPECT_THAT(reports, HasSubstr("PDI_DiceBag.DiceBagInfo"));
}
