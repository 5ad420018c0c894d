/*
 * Checks how opponents and partners are chosen: how the tables are read and refused, which table a
 * match draws from, and how the search dialog leads to a battle. The reader tests pass text or
 * rows straight in and need no running game. The others start from the lobby, and many set the
 * player's history, deck or counters before they ask for a match. The id of the result then tells
 * which table it came from.
 */
#include <limits>

#include <gmock/gmock.h>

#include "ai/matching/AIBuySequence.h"
#include "ai/matching/EloMoudule.h"
#include "ai/matching/MatchHelper.h"
#include "ai/matching/MatchingDialog.h"
#include "ai/matching/OpponentTable.h"
#include "ai/matching/SpecialOpponentConfig.h"
#include "app/crypto/AESUtil.h"
#include "app/dice/DiceModule.h"
#include "app/online/OnlineGameConfig.h"
#include "app/records/PlayerData.h"
#include "app/sound/AudioSourceCell.h"
#include "engine/storage/Preferences.h"
#include "framework/pools/PoolHelper.h"
#include "lobby/dialogs/DialogManager.h"
#include "support/BattleTest.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

// The readers take their rows from the third line on, so two lines of heading come first.
std::string TableOf(const std::string& rows) {
    return "about\ncolumns\n" + rows;
}

TEST(OpponentReadersTest, ReadGuardsWithFactorsAndAnOptionalChance) {
    const auto guards =
        SpecialOpponentConfig::CSV2GuardSweet(TableOf("7,0|1|2|3|4,3|3|3|3|3,1.255,2,800,10,1.2\n"
                                                      "8,0|1|2|3|4,3|3|3|3|3,1.255,2,800,10,1.2,0.3\n"));
    ASSERT_EQ(guards.size(), 2u);
    // Factors become whole percent with the rest cut off: 1.255 gives 125 and 2 gives 200.
    EXPECT_EQ(guards[0].crt_min, 125);
    EXPECT_EQ(guards[0].crt_max, 200);
    EXPECT_EQ(guards[0].grail_max, 800);
    EXPECT_EQ(guards[0].mistake_rate, 10);
    EXPECT_EQ(guards[0].operate_time, 1.2f);
    EXPECT_EQ(guards[0].crt_chance, 0);
    EXPECT_EQ(guards[1].crt_chance, 0.3f);
}

TEST(OpponentReadersTest, RefuseWhatCouldNotPlay) {
    const std::string good = "1,0|1|2|3|4,1|1|1|1|1,120,130,10,60,5,2\n";
    // A row of seven columns is passed over, but the first row below, with eight of nine, refuses
    // the whole table.
    EXPECT_EQ(SpecialOpponentConfig::Csv2AIFormation(TableOf(good + "1,2,3,4,5,6,7")).size(), 1u);
    // Each row follows a good one, so a single bad row must refuse the table. Among the faults are
    // a missing column, four dice, four levels, a repeated die and a lower bound above its upper
    // one.
    for (const char* row : {"1,0|1|2|3|4,1|1|1|1|1,120,130,10,60,5", "1,0|1|2|3,1|1|1|1|1,120,130,10,60,5,2",
                            "1,0|1|2|3|4,1|1|1|1,120,130,10,60,5,2", "1,0|1|2|3|3,1|1|1|1|1,120,130,10,60,5,2",
                            "1,0|1|2|3|57,1|1|1|1|1,120,130,10,60,5,2", "1,0|1|2|3|4,1|1|1|1|1,131,130,10,60,5,2",
                            "1,0|1|2|3|4,1|1|1|1|1,120,130,61,60,5,2", "1,0|1|2|3|4,1|1|1|1|1,120,130,10,60,256,2",
                            "1,0|1|2|3|4,1|1|1|1|1,120,130,10,60,5,0"}) {
        EXPECT_THROW(SpecialOpponentConfig::Csv2AIFormation(TableOf(good + row)), OpponentTableError) << row;
    }
    EXPECT_THROW(SpecialOpponentConfig::Csv2AIFormation(""), OpponentTableError);
    EXPECT_THROW(SpecialOpponentConfig::CSV2GuardSweet(TableOf("")), OpponentTableError);
    EXPECT_THROW(SpecialOpponentConfig::CSV2GuardSweet(TableOf("1,0|1|2|3|4")), OpponentTableError);
    EXPECT_THROW(SpecialOpponentConfig::Csv2AIFormationPVE(TableOf("")), OpponentTableError);
    EXPECT_THROW(SpecialOpponentConfig::Csv2PVEMatch(TableOf("")), OpponentTableError);
}

TEST(OpponentReadersTest, ChooseTheBandStrictlyBelowThePlayer) {
    const std::vector<AIFormation> rows = {
        {.config_id = 9, .grail_min = 900}, {.config_id = 1, .grail_min = 100}, {.config_id = 5, .grail_min = 500}};
    // The bound is strict: 500 still gets the row of 100, and 501 the row of 500. 50 lies below
    // them all and falls back to the lowest. The rows are out of order, so the choice cannot rest
    // on their order.
    for (const auto& [grail, id] : {std::pair{50, 1}, {500, 1}, {501, 5}, {2000, 9}}) {
        const AIFormation chosen = SpecialOpponentConfig::GetPVPAIPlayer(rows, grail);
        EXPECT_EQ(chosen.config_id, id) << grail;
        EXPECT_EQ(chosen.grail_max, grail + 100);
    }
}

class MatchingTest : public BattleTest {
protected:
    // The ten thousands of a formation's id tell its table.
    enum Table { kEveryday, kNewcomers, kStrong, kWeak, kGuards, kSweets };
    static Table TableOfId(const AIFormation& formation) { return static_cast<Table>(formation.config_id / 10000); }

    MatchingTest() {
        SkipTutorial();
        AwaitLobby(session);
    }

    static void Search(BattleType type) { DialogManager::Open<MatchingDialog>()->SetBattleType(type); }

    void ExpectNoBattle() {
        EXPECT_FALSE(DialogManager::IsDialogShowing<MatchingDialog>());
        // A search lasts up to 3.1 seconds, so after five a battle still on its way would have
        // begun.
        Wait(5);
        EXPECT_FALSE(BattleModule::Current());
        EXPECT_EQ(PlayerData::userInfo().PVETimes(), GameConfig::PVE_TIMES_MAX);
        EXPECT_THAT(PoolHelper::GetShowingItems<AudioSourceCell>(),
                    testing::Contains(testing::Property(&AudioSourceCell::ClipName, testing::HasSubstr("bgm_1"))));
    }
};

TEST_F(MatchingTest, DressesUpTheFirstRival) {
    const AIFormation first = SpecialOpponentConfig::Instance().GetPVPNewRival(0);
    const auto record = BattleModule::NewRecord(BattleType::PVP_NORMAL);
    const FighterBaseData& rival = record->UpFighter();
    EXPECT_EQ(rival.config_id, first.config_id);
    for (const DiceEnum kind : first.dices) EXPECT_TRUE(rival.HasDice(kind));
    EXPECT_THAT(rival.grailNum, AllOf(Ge(10), Le(30)));
    EXPECT_EQ(rival.crt, 1.2f);
    EXPECT_FALSE(rival.crtPr);
    EXPECT_EQ(rival.intelLevel->Operate, first.operate_time);
    EXPECT_FALSE(rival.buySequence.empty());
    EXPECT_THROW(BattleModule::NewRecord(BattleType::PVP_RANDOM), std::invalid_argument);
}

TEST_F(MatchingTest, StreaksBringGuardsAndSweets) {
    BattleInfo& history = PlayerData::battleInfo();
    // Past this count the newcomers' table no longer applies, which would otherwise hide the
    // streaks.
    history.SetNumPVPA(SpecialOpponentConfig::Instance().pvpNewRivalCount);
    const auto match = [] { return TableOfId(EloMoudule::Instance().MatchPVPAI()); };
    auto& odds = OnlineGameConfig::config->pvp_config;
    // The first number is the length of the streak and the second the chance in percent.
    odds = {.guard = {3, 100}, .sweet = {2, 100}};
    history.comboPVPWinNum = 2;
    EXPECT_EQ(match(), kEveryday);
    history.comboPVPWinNum = 3;
    history.comboPVPLoseNum = 2;
    // Both streaks are long enough here, and the losing one takes precedence.
    EXPECT_EQ(match(), kSweets);
    odds.sweet.prob = 0;
    EXPECT_EQ(match(), kGuards);
    // This also ends the life of what odds refers to, so odds must not be used below.
    OnlineGameConfig::config.reset();
    EXPECT_EQ(match(), kEveryday);
}

TEST_F(MatchingTest, EverydayRivalsFollowThePlayersDeck) {
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    for (const DiceEnum kind : bag.CurGroup().items) bag.itemsHave.at(kind).baseLv = 8;
    // One die above the rest shows that the rival takes the deck's highest level, 9, rather than
    // the common 8.
    bag.itemsHave.at(bag.CurGroup().items[0]).baseLv = 9;
    EXPECT_THAT(MatchHelper().DoMatchPVPAI(0).dice_lvs, testing::Each(9));
    EXPECT_THAT(MatchHelper().DoMatchPVPAI(20).dice_lvs, testing::Each(GameConfig::MAX_LV));
    // A level of 1 is raised to the one at which this kind starts.
    EXPECT_EQ(MatchHelper::MatchClampDiceLv(DiceEnum::DICE_STAR, 1, 1),
              DiceModule::Instance().InitBaseLvOf(DiceEnum::DICE_STAR));
}

TEST_F(MatchingTest, AStrongPartnerBecomesOverdue) {
    PlayerData::battleInfo().SetNumPVEA(SpecialOpponentConfig::Instance().pveNewRivalCount);
    Wait(1);
    Preferences::SetString("config_aiplayermatch_pve", AESUtil::Encrypt(TableOf("1,0|0|1")));
    uint16_t& sinceStrong = PlayerData::counterInfo().pveNoAdvancedPartner;
    int strong = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // The first match moves the counter from 2 to 3 and is still weak. The second may be
        // strong, which resets the counter to 0; otherwise it goes on to 4.
        sinceStrong = 2;
        ASSERT_EQ(TableOfId(EloMoudule::Instance().MatchPVEAI()), kWeak);
        const bool isStrong = TableOfId(EloMoudule::Instance().MatchPVEAI()) == kStrong;
        ASSERT_EQ(sinceStrong, isStrong ? 0 : 4);
        strong += isStrong;
    }
    // About 60 percent of 200 should be strong. The tolerance of 25 is more than three standard
    // deviations of about 7, so chance rarely fails the test.
    EXPECT_NEAR(strong, 120, 25);

    // However long the wait, it stays overdue.
    constexpr uint16_t kLongest = std::numeric_limits<uint16_t>::max();
    // One more would wrap to 0 and look like a strong partner just met, so the counter must stop
    // at its maximum.
    for (int trial = 0; trial < 20; ++trial) {
        sinceStrong = kLongest;
        const bool isStrong = TableOfId(EloMoudule::Instance().MatchPVEAI()) == kStrong;
        ASSERT_EQ(sinceStrong, isStrong ? 0 : kLongest);
    }
}

TEST_F(MatchingTest, AnUnusableCopyGivesWayToTheShippedOne) {
    Wait(1);
    const auto& tables = SpecialOpponentConfig::Instance();
    const size_t shipped = tables.GetPVPGuardAll().size();
    Preferences::SetString("config_pvp_guards", AESUtil::Encrypt(TableOf("7,0|1|2|3|4,3|3|3|3|3,1,2,800,10,1")));
    EXPECT_EQ(tables.GetPVPGuard(0).config_id, 7);
    Preferences::SetString("config_pvp_guards", AESUtil::Encrypt(TableOf("7,0|1,3|3,1,2,800,10,1")));
    // Two dice are too few, so the stored copy is refused and the shipped table counts again.
    EXPECT_EQ(tables.GetPVPGuardAll().size(), shipped);

    AIBuySequence& sequences = AIBuySequence::Instance();
    EXPECT_THROW(sequences.BuySequenceCheck(TableOf("1,0|1\n1,2")), OpponentTableError);
    // The refused table has replaced nothing. The valid one below replaces the whole set, so 10001
    // is gone.
    EXPECT_FALSE(sequences.GetBuySequence(10001).empty());
    sequences.BuySequenceCheck(TableOf("1,0|1"));
    EXPECT_TRUE(sequences.GetBuySequence(10001).empty());
}

TEST_F(MatchingTest, TheSearchStartsABattleForOneTicket) {
    const double start = Time::Now();
    Search(BattleType::TEAMWORK_NORMAL);
    session.WaitUntil([] { return BattleModule::Is(BattleType::TEAMWORK_NORMAL); }, "the battle");
    EXPECT_THAT(Time::Now() - start, AllOf(Ge(1.5), Le(3.1)));
    Wait(4);
    EXPECT_FALSE(DialogManager::GetDialog<MatchingDialog>());
    EXPECT_EQ(PlayerData::userInfo().PVETimes(), GameConfig::PVE_TIMES_MAX - 1);
}

TEST_F(MatchingTest, AnInterruptedSearchCostsNothing) {
    Search(BattleType::TEAMWORK_NORMAL);
    Wait(0.2);
    session.Tap("MatchingDialog/Content/cancelBtn");
    ExpectNoBattle();

    Search(BattleType::TEAMWORK_NORMAL);
    Wait(1);
    session.Away(5);
    ExpectNoBattle();

    Search(BattleType::TEAMWORK_MIRROR);
    Wait(3.1);
    ExpectNoBattle();

    session.SetNetwork(false);
    Search(BattleType::TEAMWORK_NORMAL);
    Wait(2);
    // Coming back online must not revive the search.
    session.SetNetwork(true);
    ExpectNoBattle();
}

TEST_F(MatchingTest, TheTutorialsSearchCannotBeCancelled) {
    PlayerData::counterInfo().GuideStepID = GameConfig::GUIDE_ID_PVE_STEP1;
    Search(BattleType::PVP_NORMAL);
    Wait(0.2);
    // The dialog is checked first, since a missing dialog would have no button either.
    EXPECT_TRUE(session.Find("MatchingDialog"));
    EXPECT_FALSE(session.Find("MatchingDialog/Content/cancelBtn"));
}

}  // namespace
