/*
 * Checks that the tutorial can be finished after whatever interrupts it: the game being killed, a
 * cloud copy being restored, a duel being lost or left. Pupil does what the lessons ask until a
 * condition holds, and the saved guide step tells how far it got. RunApart separates the runs that
 * must not share state in memory, so what one leaves to the next goes through files.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "engine/storage/Preferences.h"
#include "lobby/guide/GuideStep.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Pupil.h"
#include "services/server/UserProgressTools.h"
#include "support/RunApart.h"

namespace {

bool IsGraduated() {
    return Pupil::Step() == GuideStep::kFinished;
}

TEST(TutorialTest, CanBeFinishedThoughTheGameIsKilledAtEveryStep) {
    // One data folder serves the whole series, so a run resumes the install that the last one
    // left. The second folder gets an empty file for each step at which a run was cut off.
    const TemporaryFolder data, killedAt;
    const auto markOf = [&killedAt](int step) { return killedAt.Path() / std::to_string(step); };
    for (int run = 0; run < GuideStep::kFinished && !exists(markOf(GuideStep::kFinished)) && !HasFailure(); ++run) {
        RunApart([&] {
            // Never destroyed: a killed game has no last word.
            GameSession& session = *new GameSession({.seed = static_cast<uint32_t>(run), .dataFolder = data.Path()});
            // Plays on to the first step without a mark. The first run stops at once, and a later
            // one passes the marked steps and stops at the next new one.
            Pupil::FollowUntil(session, [&] { return !exists(markOf(Pupil::Step())); });
            Files::Write(markOf(Pupil::Step()), "");
            // As the session is not destroyed, the progress has to be written out here, or the
            // next run could resume from an older step.
            Preferences::Flush();
        });
    }
    // Guards against a series that reaches the end by jumping over steps at which a kill should
    // have been tried.
    for (const int step : {15, 21, 23, 26, 28, 31, 32, 34, 36, 39, 42, 51, 52, 60})
        EXPECT_TRUE(exists(markOf(step))) << step;
}

// A login that comes late, once the network is back, may bring another install's copy of the account while a lesson
// shows. The lobby is built anew from it, and the lessons go on from the step that it holds.
TEST(TutorialTest, ACopyRestoredDuringALessonInTheLobbyLeavesTheTutorialPlayable) {
    using namespace GuideStep;
    for (const int step : {kWelcome, kPass, kOpenChest, kGoToCollection, kPickDie, kUseDie, kPlaceDie, kGoToBattlePage,
                           kStartSecondDuel, kCoopUnlocked, kStartCoop}) {
        SCOPED_TRACE(step);
        RunApart([step] {
            GameSession session;
            Pupil::FollowTo(session, step);
            nlohmann::json copy = nlohmann::json::parse(UserProgressTools::GetUserProgress());
            // The copy is the session's own progress, made to look like another install's. The odd
            // sum of gold then proves that it was really taken over.
            copy["IDFA"] = "another install";
            copy["Gold"] = 4321;
            ASSERT_TRUE(UserProgressTools::CoverUserProgress(copy.dump(), false));
            ASSERT_EQ(PlayerData::userInfo().Gold, 4321);
            Pupil::FollowUntil(session, IsGraduated);
        });
    }
}

// The parameter is the step from which the player gives up a duel.
class LostTutorialDuelTest : public testing::TestWithParam<int> {
protected:
    void FollowIntoDuel() {
        Pupil::FollowUntil(session, [this] {
            // Waits for the loading dialog to go, so that the duel is given up while it is being
            // played.
            return Pupil::Step() == GetParam() && session.Find("BattleFieldDialog") && !session.Find("LoadingDialog");
        });
    }

    GameSession session;
};

INSTANTIATE_TEST_SUITE_P(Steps, LostTutorialDuelTest,
                         testing::Values(GuideStep::kMerge, GuideStep::kFinishFirstDuel, GuideStep::kPowerUp,
                                         GuideStep::kFinishSecondDuel));

TEST_P(LostTutorialDuelTest, ToTheVirusesIsNoDeadEnd) {
    FollowIntoDuel();
    for (int second = 0; second < 600 && PlayerData::userInfo().loseNum == 0; ++second) {
        // Without dice the player's side cannot hold out, although Pupil goes on obeying the
        // lessons. Once the duel is over there may be no battle to take dice from. The loop gives
        // up after 600 simulated seconds.
        if (BattleModule::Current()) FighterModule::Instance().downFighter->RecycleDiceGos();
        Pupil::Obey(session);
        session.Wait(1);
    }
    ASSERT_EQ(PlayerData::userInfo().loseNum, 1);
    Pupil::FollowUntil(session, IsGraduated);
}

TEST_P(LostTutorialDuelTest, ToALongAbsenceIsNoDeadEnd) {
    FollowIntoDuel();
    session.Away(60);
    Pupil::FollowUntil(session, IsGraduated);
}

}  // namespace
