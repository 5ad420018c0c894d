/*
 * Checks how a battle copes with an absent player, a lost network and a surrender. Time away is
 * made up at a higher speed or, beyond a limit, costs the battle, while practice pauses and the
 * tutorial forgives. The fixture's helpers bring a battle into a phase and check how it ends.
 * Speed, mute and pause outlive a battle, so ExpectNormalPlay closes most scenarios to show that
 * nothing of them was left behind.
 */
#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "app/sound/SoundManager.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "engine/draw/Text.h"
#include "support/BattleTest.h"

namespace {

using enum PVPBattleState;

class PauseInBattleTest : public BattleTest {
protected:
    static float PlayTime() { return Running<BattleBase>().data->playTime; }
    static int Losses() { return PlayerData::userInfo().loseNum; }
    static RoundBattleData& Record() { return Running<RoundBattle>().Data(); }

    void ExpectNormalPlay() {
        EXPECT_EQ(Time::Speed(), 1);
        EXPECT_FALSE(SoundManager::IsMuteAll());
        EXPECT_FALSE(GameManager::instance->IsGamePause());
        EXPECT_FALSE(session.Find("LoadingDialog") || session.Find("NetErrorDialog"));
    }
    // Waits for the battle to be gone and the main screen to be back, then taps the notice away so
    // that a test can go on to another battle.
    void ExpectForfeited() {
        Wait(8);
        EXPECT_FALSE(BattleModule::Current());
        EXPECT_TRUE(session.Find("MainDialog"));
        // The same notice follows a game closed in mid-battle, so it blames neither.
        EXPECT_EQ(session.Require("FailedByQuitMidwayDialog/Content/Message").Require<Text>().GetText(),
                  "You left before the battle was over.\nA battle that you leave counts as lost.");
        session.Tap("FailedByQuitMidwayDialog/Content/okBtn");
        ExpectNormalPlay();
    }
    void LoseNetwork() {
        session.SetNetwork(false);
        session.WaitFor("NetErrorDialog", 30);
    }
    void OpenSurrender() {
        Start();
        AwaitFight(session);
        session.Tap("surrenderBtn");
        Wait(0.6);
    }
    // Expects an open surrender dialog. The battle still exists afterwards, paused in its
    // settlement with both lanes cleared. The loss count is absolute, so this suits a test with
    // one surrender and no earlier loss.
    void ExpectSurrendered() {
        session.Tap("okBtn");
        Wait(10);
        EXPECT_EQ(Record().state, SETTLEMENT);
        EXPECT_TRUE(Running<PVPBattle>().isSurrender && BattleModule::IsPaused());
        EXPECT_TRUE(Me().Lane().empty() && Other().Lane().empty());
        EXPECT_FALSE(session.Find("BattleSurrenderDialog"));
        EXPECT_EQ(Losses(), 1);
    }
    void EndNormalFight() {
        // Puts a virus on the lane and then sets the round's timer to its full time, so that the
        // normal fight ends within the next two frames while a virus is still there.
        Spawn();
        Record().roundTimer = Record().roundTotalTime;
        Step(2);
    }
};

TEST_F(PauseInBattleTest, AShortAbsenceIsMadeUpFastAndSilently) {
    struct Case {
        double away;
        float speed;
        bool isCovered;
    };
    Stage();
    // The speed is half the seconds away but at least 2: one second gives 2, five give 2.5 and 9.9
    // give 4.95. Five seconds are thus made up in about two. The shortest absence needs no loading
    // cover.
    for (const Case test : {Case{1, 2, false}, Case{5, 2.5f, true}, Case{9.9, 4.95f, true}}) {
        SCOPED_TRACE(test.away);
        const float before = PlayTime();
        session.Away(test.away);
        EXPECT_NEAR(Time::Speed(), test.speed, 0.02);
        EXPECT_TRUE(SoundManager::IsMuteAll());
        EXPECT_EQ(session.Find("LoadingDialog") != nullptr, test.isCovered);
        session.WaitUntil([] { return Time::Speed() == 1; }, "the normal speed");
        EXPECT_NEAR(PlayTime() - before, test.away, 0.2);
        Wait(0.5);
        ExpectNormalPlay();
    }
}

TEST_F(PauseInBattleTest, TheFirstWarningOfALostHeartIsNotBuriedUnderTheCatchUp) {
    Stage();
    PlayerData::counterInfo().DownDangerGuideTimes = 0;
    // The virus is half a second from the end, so it arrives during the eight seconds that are
    // being made up.
    Spawn({.distance = 9.5f, .speed = 1});
    session.Away(8);
    ASSERT_TRUE(session.Find("LoadingDialog"));
    session.WaitFor("DangerGuideDialog", 1);
    Wait(3);
    session.Tap("downCloseBtn");
    Wait(1);
    ExpectNormalPlay();
}

TEST_F(PauseInBattleTest, TheSpeedComesBackEvenIfTheBattleEndsMeanwhile) {
    Stage();
    session.Away(2);
    // The battle is stopped while its two seconds are still being made up, so the speed has to be
    // reset without it.
    BattleModule::StopBattle();
    Wait(2);
    ExpectNormalPlay();
}

TEST_F(PauseInBattleTest, ALongAbsenceLosesTheBattleOnceInAnyPhase) {
    Start();
    // Eleven seconds are past the limit, whereas the 9.9 of the short absence are still made up.
    session.Away(11);
    ExpectForfeited();
    EXPECT_EQ(Losses(), 1);

    OpenSurrender();
    EndNormalFight();
    session.Away(11);
    ExpectForfeited();
    EXPECT_FALSE(session.Find("BattleSurrenderDialog"));
    EXPECT_EQ(Losses(), 2);

    Start({.type = BattleType::TEAMWORK_NORMAL});
    Wait(1.2);
    session.Away(11);
    ExpectForfeited();
    // Leaving a co-op run brings the same notice but adds no lost duel.
    EXPECT_EQ(Losses(), 2);
}

TEST_F(PauseInBattleTest, TheTutorialForgivesAnyAbsence) {
    Stage();
    PlayerData::counterInfo().GuideStepID = 42;
    session.Away(600);
    EXPECT_TRUE(BattleModule::Current());
    ExpectNormalPlay();
}

TEST_F(PauseInBattleTest, AnOutageHoldsTheGameBehindADialogThatComesBack) {
    Stage();
    LoseNetwork();
    const float before = PlayTime();
    Wait(0.5);
    session.Tap("retryBtn");
    Wait(0.5);
    // An absence during the outage must neither start the catch-up nor move the play time behind
    // the dialog.
    session.Away(2);
    EXPECT_TRUE(session.Find("NetErrorDialog"));
    EXPECT_EQ(PlayTime(), before);
    EXPECT_EQ(Time::Speed(), 1);

    session.SetNetwork(true);
    session.WaitFor("LoadingDialog");
    Wait(3);
    ExpectNormalPlay();
    // Three seconds at normal speed would not give four, so part of the outage has been made up
    // fast.
    EXPECT_GT(PlayTime(), before + 4);

    LoseNetwork();
    Wait(30);
    // The verdict on a long outage is checked once the network is back: thirty seconds are too
    // many to make up.
    session.SetNetwork(true);
    ExpectForfeited();
    EXPECT_EQ(Losses(), 1);
}

TEST_F(PauseInBattleTest, TheGuardTakesItsPauseAndDialogWithIt) {
    Stage();
    LoseNetwork();
    BattleModule::StopBattle();
    Wait(1);
    ExpectNormalPlay();
}

TEST_F(PauseInBattleTest, PracticePausesInTheBackgroundAndIgnoresAnOutage) {
    Stage({.type = BattleType::PRACTICE});
    session.SetNetwork(false);
    Wait(30);
    ExpectNormalPlay();

    session.SetInBackground(true);
    EXPECT_TRUE(BattleModule::IsPaused());
    const float before = PlayTime();
    session.Away(600);
    EXPECT_FALSE(BattleModule::IsPaused());
    // Ten minutes in the background add less than a second of play time: practice resumes where it
    // stopped instead of catching up.
    EXPECT_LT(PlayTime(), before + 1);
    ExpectNormalPlay();
}

TEST_F(PauseInBattleTest, SurrenderIsOfferedOnlyInAFightAndCanBeTakenBack) {
    Start();
    session.WaitUntil([] { return Record().state == PREPARE; }, "the start flash");
    // Taps the spot where the button is, since the point is that a tap there has no effect before
    // the fight.
    session.TapAt(session.Require("surrenderBtn").CanvasBounds().Centre());
    EXPECT_FALSE(session.Find("BattleSurrenderDialog"));
    AwaitFight(session);
    session.Tap("surrenderBtn");
    Wait(0.6);
    session.Tap("closeBtn");
    Wait(0.6);
    EXPECT_EQ(Record().state, FIGHT_NORMAL);
    session.Tap("surrenderBtn");
    Wait(0.6);
    ExpectSurrendered();
}

TEST_F(PauseInBattleTest, ASurrenderDuringTheGatheringEndsIt) {
    OpenSurrender();
    EndNormalFight();
    // The end of the normal fight has paused the battle by itself, with the surrender dialog still
    // open above it.
    ASSERT_TRUE(BattleModule::IsPaused());
    ExpectSurrendered();
}

TEST_F(PauseInBattleTest, ASurrenderDuringTheRouletteEndsIt) {
    OpenSurrender();
    EndNormalFight();
    Wait(1);
    // Both sides have a virus at this point, and the roulette starts once the two are dead.
    for (const Fighter* side : {&Me(), &Other()}) Kill(*side->FrontVirus());
    Wait(1);
    ASSERT_EQ(Record().state, RANDOMBOSS);
    ExpectSurrendered();
    EXPECT_FALSE(Running<PVPBattle>().bgSound);
}

}  // namespace
