/*
 * Checks what the end of a battle books: trophies, gold, diamonds, chest pieces, streaks, task
 * progress and tutorial steps, along with the analytics events, the report to the server and the
 * labels of the result. A test stages a battle, sets the records that the pay depends on, ends the
 * battle by force and compares the records. The order matters, as the stakes follow from the
 * records as they are when the battle ends. Battles that are broken off are booked by static calls
 * without a result screen.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "backend/InProcessTransport.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/views/FighterView.h"
#include "engine/draw/Text.h"
#include "engine/net/Url.h"
#include "engine/storage/Preferences.h"
#include "engine/system/DataFolder.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/PVESettlementDialog.h"
#include "lobby/results/SettleMentDialog.h"
#include "lobby/results/UISettlePlayerView.h"
#include "playtest/driver/BattleMoves.h"
#include "sdk/local/LocalSocialSdk.h"
#include "settings/Settings.h"
#include "support/BattleTest.h"
#include "support/LongNames.h"

namespace {

using BattleMoves::Press;
using testing::ContainsRegex;

// Both ends are included. Trophies are drawn at random, so the tests can only pin down their
// range.
auto IsFromTo(int least, int most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

class SettlementTest : public BattleTest {
protected:
    PVPBattle& StartDuel() {
        Stage();
        return Running<PVPBattle>();
    }
    // Returns in the frame in which the result is booked.
    const DuelStakes& EndDuel(bool isWon) {
        // The player is the fighter below, so a win means hurting the one above by as many lives
        // as it can have. The stakes returned belong to the dialog. Copy them if they are needed
        // after the result has been left.
        PVPBattle& battle = Running<PVPBattle>();
        (isWon ? battle.upFighter : battle.downFighter)->Hurt(PVPFighterData::kLives);
        session.WaitFor(isWon ? "victoryTitle" : "defeatTitle");
        return DialogManager::GetDialog<SettleMentDialog>()->stakes;
    }
    void LeaveResult() {
        // Presses on until no battle is left, whatever number of presses the result takes. The
        // waits give each page time to accept the next one.
        for (Wait(1); BattleModule::Current(); Wait(1.5)) Press(session, "btnOK");
        EXPECT_TRUE(session.Find("MainDialog"));
        EXPECT_FALSE(session.Find("btnOK"));
    }
    // Saving again would store nothing new.
    void ExpectAllSaved() {
        // Compares what is stored with what a fresh save writes. A difference means that a record
        // was changed after its last save and would be lost if the game ended now.
        for (auto* record : std::initializer_list<PlayerDataInfoBase*>{&user, &battles, &counters, &tasks}) {
            const std::string stored = Preferences::GetString(record->PrefsKey());
            record->Save();
            EXPECT_TRUE(Preferences::GetString(record->PrefsKey()) == stored) << record->PrefsKey();
        }
    }
    const Task& SetTask(TaskType type, TaskBattleType battleType) {
        TaskCellBean cell;
        cell.taskType = type;
        cell.taskBattleType = battleType;
        // Far more than these tests achieve, so the task keeps counting and is not completed.
        cell.taskNeedTimes = 50;
        cell.taskItemId = TaskCellBean::kAnyItem;
        // Puts the number of duels at the count that unlocks tasks, before the task is added and
        // the progress tables are told of it.
        battles.SetNumPVPA(GameConfig::TASK_UNLOCK_AFTER_BATTLE);
        // The reference is to the task itself, which the list holds by shared pointer, so it stays
        // valid if the list grows.
        const Task& task = *tasks.dailyTasks.emplace_back(std::make_shared<Task>(cell));
        TaskModule::Instance().OnTaskProgressCovert();
        return task;
    }
    // The analytics events so far, a line each.
    static std::string Events() { return Files::Read(DataFolder::Path() / LocalSocialSdk::kJournalName).value_or(""); }
    std::string TextOf(std::string_view path) const { return session.Require(path).Require<Text>().GetText(); }

    // References to the live records, so the tests see bookings as they happen.
    UserInfo& user = PlayerData::userInfo();
    BattleInfo& battles = PlayerData::battleInfo();
    CounterInfo& counters = PlayerData::counterInfo();
    TaskInfo& tasks = PlayerData::taskInfo();
};

TEST_F(SettlementTest, AWinPaysForTheLevelTheStreakAndTheAd) {
    StartDuel().Data().downFighter.playerLv = 3;
    const Task& task = SetTask(TaskType::BattleWinTimes, TaskBattleType::PVP);
    // Two earlier wins make this the third, and the two losses are there so that their reset can
    // be seen.
    battles.comboPVPWinNum = 2;
    counters.loseCount = 2;
    user.SetIsWatchedPVPAd(true);
    const int gold = user.Gold, diamonds = user.Diamond;

    const int drawn = EndDuel(true).rewardBaseGrailNum;
    ExpectAllSaved();
    EXPECT_THAT(drawn, IsFromTo(30, 40));
    // The drawn trophies, 10 for the streak and 40 for the ad. A draw of 35 would make 85.
    EXPECT_EQ(user.Grail, drawn + 10 + 40);
    // The parts are 30 for the duel, 30 for the streak and 150 for the ad, which the result adds
    // up to 210 further down.
    EXPECT_EQ(user.Gold - gold, 30 + 30 + 150);
    EXPECT_EQ(user.Diamond - diamonds, 3);
    EXPECT_EQ(user.temporaryBoxPiece, 6 + 15);
    EXPECT_FALSE(user.isWatchedPVPAd);
    EXPECT_EQ(battles.comboPVPWinNum, 3);
    EXPECT_EQ(counters.loseCount, 0);
    EXPECT_EQ(task.currentTimes, 1);
    // The record already holds the new trophies, but in this frame the label still shows the count
    // from before the duel.
    EXPECT_EQ(TextOf("playerDownView/Trophies/Text"), "0");
    // The event must split the change in the same way as the stakes, total first and then its
    // three parts, and the event on the number of battles has to come after it.
    EXPECT_THAT(
        Events(),
        ContainsRegex(fmt::format(
            R"(Battle_PVPAResult .* battle_result="1" .* battle_settle="1" .* player_grail_old="0" player_grail_new="{0}" )"
            R"(battle_grail_change="{0}" battle_grail_change_normal="{1}" battle_grail_change_sv="10" )"
            R"(battle_grail_change_ad="40" .* player_dices="0\|1\|2\|4\|6".*User_NumBattleOver)",
            drawn + 50, drawn)));

    Wait(1);
    Press(session, "btnOK");
    // The label shows the two wins before this one, though the record already stands at 3.
    EXPECT_EQ(TextOf("rewardSVView/Streak/Text"), "2");
    EXPECT_EQ(TextOf("rewardAdView/goldTxt"), "+150");
    EXPECT_EQ(TextOf("rewardTotalView/goldTxt"), "210");
    LeaveResult();
    EXPECT_EQ(user.winNum, 1);
}

TEST_F(SettlementTest, ALossTakesTrophiesDownToNoneAndWastesTheAd) {
    // Fewer trophies than the smallest loss of 20, so the count has to stop at 0, while the stakes
    // keep the full amount drawn.
    user.AddGrail(10);
    StartDuel();
    // The first loss notes the number of duels, which is why 4 comes back below.
    battles.SetNumPVPA(4);
    battles.comboPVPWinNum = 5;
    user.SetIsWatchedPVPAd(true);
    const int gold = user.Gold;

    EXPECT_THAT(EndDuel(false).loseGrailNum, IsFromTo(-30, -20));
    ExpectAllSaved();
    EXPECT_EQ(user.Grail, 0);
    EXPECT_EQ(TextOf("playerDownView/Trophies/Text"), "0");
    EXPECT_EQ(user.Gold, gold);
    EXPECT_EQ(user.temporaryBoxPiece, 2);
    EXPECT_FALSE(user.isWatchedPVPAd);
    EXPECT_EQ(battles.comboPVPWinNum, 0);
    EXPECT_EQ(battles.comboPVPLoseNum, 1);
    EXPECT_EQ(counters.firstLoseTotalNum, 4);
    EXPECT_EQ(counters.loseCount, 1);
    EXPECT_TRUE(session.Find("playerUpView/winLosePos/winView"));
    LeaveResult();
}

TEST_F(SettlementTest, TheServerHearsOnceWhatEachSideWonOrLost) {
    std::vector<std::string> reports;
    session.Wire().intercept = [&reports](const HttpRequest& request, HttpResponse&) {
        if (!Url::Path(request.url).ends_with("pvpa/event/result")) return;
        // The report travels encrypted in a form field, so it is decrypted here to compare its
        // numbers.
        const std::string data(FieldValue(Url::DecodeForm(request.body.value()), "data"));
        reports.push_back(Settings::Get().PayloadCipher().DecryptFromBase64(data));
    };
    for (const bool isWon : {true, false}) {
        // Set anew for each duel, so that the win pays 10 for its streak whatever was booked
        // before.
        battles.comboPVPWinNum = 2;
        StartDuel();
        const DuelStakes stakes = EndDuel(isWon);
        LeaveResult();
        // The two sides get opposite stakes: when the player wins, the rival's change is the loss
        // that was drawn, and the other way round. The rival has no streak bonus.
        const int rival = isWon ? stakes.loseGrailNum : stakes.rewardBaseGrailNum;
        const int player = isWon ? stakes.rewardBaseGrailNum + 10 : stakes.loseGrailNum;
        // Takes the reports and empties the list for the next pass. Matching exactly one element
        // is what proves that the server heard once.
        EXPECT_THAT(std::exchange(reports, {}),
                    testing::ElementsAre(ContainsRegex(
                        fmt::format(R"("config_num_change":{},.*"player_num_change":{},)", rival, player))));
    }
    // The hook refers to the local list, which is gone before the session is, so it must be
    // removed here.
    session.Wire().intercept = nullptr;
}

TEST_F(SettlementTest, OnlyAnEarlySurrenderForfeitsThePieces) {
    PVPBattle& battle = StartDuel();
    // The limit lies at 120 seconds: a surrender at 119 gives no pieces, one at 120 gives 2. A
    // duel lost in 5 seconds without a surrender gives 2 as well.
    for (const auto& [surrendered, seconds, pieces] : {std::tuple{true, 119.0f, 0}, {true, 120, 2}, {false, 5, 2}}) {
        battle.isSurrender = surrendered;
        battle.Data().playTime = seconds;
        EXPECT_EQ(DuelStakes::Draw(battle, 0, false).loseBoxPieceNum, pieces) << seconds;
    }
}

// A streak can grow as long as its count holds, and what it pays grows with it up to the most that an int holds.
TEST_F(SettlementTest, TheLongestStreaksPayTheMostThatAStakeHolds) {
    constexpr int kMost = std::numeric_limits<int>::max();
    PVPBattle& battle = StartDuel();
    // At the rate of the win above, 10 trophies for two earlier wins, a quarter of the greatest
    // int would already pay more than an int holds. The totals must stay at the limit too,
    // although the other shares are added to it.
    for (const int earlierWins : {kMost / 4, kMost}) {
        const DuelStakes stakes = DuelStakes::Draw(battle, earlierWins, true);
        EXPECT_EQ(stakes.rewardSVGrailNum, kMost) << earlierWins;
        EXPECT_EQ(stakes.rewardSVGoldNum, kMost) << earlierWins;
        EXPECT_EQ(stakes.TotalGrail(), kMost) << earlierWins;
        EXPECT_EQ(stakes.TotalGold(), kMost) << earlierWins;
    }
}

// The guide step at which a duel is lost, the step that has to follow, and the chest pieces
// pending afterwards.
struct TutorialCase {
    int step, nextStep, pieces;
};
class TutorialSettlementTest : public SettlementTest, public testing::WithParamInterface<TutorialCase> {};

// A loss at step 23 leads back to 20 and so repeats the duel, while losses at 28 and 42 move on to
// 30 and 50. None of them adds to the count of losses.
TEST_P(TutorialSettlementTest, MovesOnOrRepeatsTheFirstDuel) {
    StartDuel();
    counters.GuideStepID = GetParam().step;
    EndDuel(false);
    EXPECT_EQ(counters.GuideStepID, GetParam().nextStep);
    EXPECT_EQ(user.temporaryBoxPiece, GetParam().pieces);
    EXPECT_EQ(counters.loseCount, 0);
}
INSTANTIATE_TEST_SUITE_P(Steps, TutorialSettlementTest,
                         testing::Values(TutorialCase{23, 20, 2}, TutorialCase{28, 30, 40}, TutorialCase{42, 50, 2}),
                         [](const auto& info) { return std::to_string(info.param.step); });

TEST_F(SettlementTest, TheTutorialsWonDuelShowsThePiecesOfTheFirstChest) {
    StartDuel();
    // Has to be set before the duel ends, as the booking reads it. The 40 pieces are the same that
    // a loss at this step brings, and the label and the total must agree with the record.
    counters.GuideStepID = 28;
    EXPECT_EQ(EndDuel(true).TotalBoxPieces(), 40);
    EXPECT_EQ(user.temporaryBoxPiece, 40);
    Wait(1);
    Press(session, "btnOK");
    EXPECT_EQ(TextOf("rewardBaseView/pieceTxt"), "+40");
    EXPECT_EQ(TextOf("rewardTotalView/pieceTxt"), "40");
}

TEST_F(SettlementTest, AnAbandonedDuelIsALossWithoutPieces) {
    user.AddGrail(100);
    StartDuel();
    SettleMentDialog::ExitBattleOnMiddle();
    ExpectAllSaved();
    // From 100 trophies a loss of 20 to 30 leaves 70 to 80. Unlike a duel lost to the end, it
    // brings no pieces, and its event carries a battle_settle of 0.
    EXPECT_THAT(user.Grail, IsFromTo(70, 80));
    EXPECT_EQ(user.loseNum, 1);
    EXPECT_EQ(user.temporaryBoxPiece, 0);
    EXPECT_THAT(
        Events(),
        ContainsRegex(fmt::format(
            R"(battle_result="0" .* battle_settle="0" .* player_grail_old="100" player_grail_new="{}" battle_grail_change="{}")",
            user.Grail, user.Grail - 100)));
    // The stored duel must be gone as well, or it could be found and booked again.
    EXPECT_FALSE(battles.pvpData);
    EXPECT_FALSE(BattleModule::Current());
}

TEST_F(SettlementTest, TheLongestNamesStayReadableOnTheNameTagsAndTheResult) {
    for (const LongNames::Case& shown : LongNames::kCases) {
        Stage({.nickname = std::string(shown.name), .otherNickname = std::string(shown.name)});
        // The player's desk beside the buy button and the rival's header.
        for (const Fighter* side : {&Me(), &Other()}) {
            LongNames::ExpectReadable(*side->view->txtNickname, shown, side->view->node.name,
                                      FighterView::kLeastNameSize);
        }
        EndDuel(true);
        const SettleMentDialog& result = *DialogManager::GetDialog<SettleMentDialog>();
        for (const UISettlePlayerView* card : {&*result.playerUpView, &*result.playerDownView}) {
            LongNames::ExpectReadable(*card->nicknameTxt, shown, card->node.name);
        }
        LeaveResult();
    }
}

TEST_F(SettlementTest, CoopPaysForTheFinishedWavesAfterACelebration) {
    Stage({.type = BattleType::TEAMWORK_NORMAL});
    const Task& task = SetTask(TaskType::PveWave, TaskBattleType::PVE);
    PVEBattle& battle = Running<PVEBattle>();
    // Wave 6 is the one being played, so five are finished, and five is what the task counts.
    battle.Data().wave = 6;
    battle.stateManager.ChangeState(PVEBattleState::SETTLEMENT);
    session.WaitFor("celebrateContent");
    // One more frame after the celebration appears, by which time the run must be booked and
    // saved.
    Step();
    ExpectAllSaved();
    EXPECT_EQ(user.temporaryBoxPiece, 8);
    EXPECT_EQ(task.currentTimes, 5);
    EXPECT_THAT(Events(), ContainsRegex(R"(Battle_PVEAResult .* battle_round="6" .* battle_settle="1" battle_num="1" )"
                                        R"(.* player_dices_lv="1\|1\|1\|1\|1".*User_NumBattleOver)"));
    Wait(1.5);
    // The celebration holds the result back: there is no button after 1.5 seconds, and the pieces
    // show 0.3 seconds later.
    EXPECT_FALSE(session.Find("btnOK"));
    Wait(0.3);
    EXPECT_EQ(TextOf("pieceTxt"), "+8");
    LeaveResult();
}

TEST_F(SettlementTest, ACoopRunFoundAtStartUpCountsForItsTask) {
    const Task& task = SetTask(TaskType::PveWave, TaskBattleType::PVE);
    // Plants a stored run while no battle is going on, as a start of the game would find it, and
    // has it booked.
    const auto bookRun = [this](int wave) {
        battles.pveData = std::make_shared<PVEBattleData>();
        battles.pveData->wave = wave;
        PVESettlementDialog::ExitBattleOnMiddle();
    };
    bookRun(6);
    ExpectAllSaved();
    EXPECT_EQ(task.currentTimes, 5);
    EXPECT_FALSE(battles.pveData);
    // A run in wave 1 has finished 1 - 1 = 0 waves, so the 8 pieces of the first run must be
    // neither replaced nor added to.
    bookRun(1);
    EXPECT_EQ(user.temporaryBoxPiece, 8) << "a run without a finished wave leaves what is pending";
}

}  // namespace
