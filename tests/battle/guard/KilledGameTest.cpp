/*
 * Checks what the next start of the game makes of a battle that was cut off by the death of the
 * process. Every test chains several calls of RunAndKill on one folder, so what a run finds is
 * what earlier runs got onto the disk. The first run leaves a battle in some state, and later runs
 * check the notice and the booked results. A second restart shows that the booking was itself
 * stored and is not repeated.
 */
#include <thread>

#include <gtest/gtest.h>

#include "ai/matching/MatchingDialog.h"
#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "engine/core/Faults.h"
#include "engine/draw/Text.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/DuelStakes.h"
#include "playtest/driver/Battles.h"
#include "support/RunApart.h"

namespace {

// Each run of the game is a process of its own on one data folder, and ends without a chance to save.
class KilledGameTest : public testing::Test {
protected:
    void RunAndKill(const std::function<void(GameSession&)>& play) {
        RunApart([&] {
            GameSession session({.dataFolder = folder.Path()});
            session.WaitFor("MainDialog");
            session.Wait(1);
            play(session);
            session.Step();
            // What earlier frames have written is committed in the background.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // _Exit writes out no buffers and runs no destructors. Without the flush the messages
            // of failed checks could be lost, and with a normal exit the session would be torn
            // down in an orderly way, which is not a kill.
            std::fflush(nullptr);
            // The checks ran in this process, so the exit code carries their outcome: 1 after a
            // failed check or a counted fault, otherwise 0.
            std::_Exit(HasFailure() || Faults::Count() > 0);
        });
    }

    static bool IsNoticeShown(GameSession& session) { return session.Find("FailedByQuitMidwayDialog"); }
    // Pieces can lie in either of two counters, so the tests compare the sum.
    static int Pieces() { return PlayerData::userInfo().BoxPieceNum + PlayerData::userInfo().temporaryBoxPiece; }

    TemporaryFolder folder;
};

TEST_F(KilledGameTest, AnUnfinishedDuelIsBookedAsLostOnce) {
    RunAndKill([](GameSession& session) {
        SkipTutorial();
        EnterBattle(session);
    });
    for (const bool isFirstStart : {true, false}) {
        RunAndKill([=](GameSession& session) {
            EXPECT_EQ(IsNoticeShown(session), isFirstStart);
            EXPECT_EQ(PlayerData::userInfo().loseNum, 1);
            // The same notice follows a long absence, so it blames neither.
            if (isFirstStart) {
                EXPECT_EQ(session.Require("FailedByQuitMidwayDialog/Content/Message").Require<Text>().GetText(),
                          "You left before the battle was over.\nA battle that you leave counts as lost.");
            }
        });
    }
}

TEST_F(KilledGameTest, TheWavesReachedAreBookedOnceEvenBehindASettledDuel) {
    RunAndKill([](GameSession& session) {
        SkipTutorial();
        // Past the first periodic save, which would otherwise store the ticket by luck.
        session.Wait(6);
        DialogManager::Open<MatchingDialog>()->SetBattleType(BattleType::TEAMWORK_NORMAL);
        session.WaitFor("startFlash");
        // A finished duel left in the record must not hide the unfinished co-op run from the next
        // start.
        PlayerData::battleInfo().pvpData = std::make_shared<PVPBattleData>();
        PlayerData::battleInfo().pvpData->state = PVPBattleState::SETTLEMENT;
        const PVEBattle& battle = *BattleModule::Current<PVEBattle>();
        // The condition does work of its own: each time it is asked it empties both lanes, so no
        // virus gets to the end and stops the run before wave 4.
        const auto sweep = [&] {
            battle.outMonster->upFighter->RecycleMonsters();
            battle.outMonster->downFighter->RecycleMonsters();
            return battle.Data().wave == 4;
        };
        session.WaitUntil(sweep, "the fourth wave", 100);
    });
    for (const bool isFirstStart : {true, false}) {
        RunAndKill([=](GameSession& session) {
            EXPECT_EQ(IsNoticeShown(session), isFirstStart);
            EXPECT_EQ(Pieces(), PVEBattle::CalcuTotalPiece(4));
            // The run has used up one try, and the restarts neither give it back nor take another.
            // Being co-op, it does not count as a lost duel.
            EXPECT_EQ(PlayerData::userInfo().PVETimes(), GameConfig::PVE_TIMES_MAX - 1);
            EXPECT_EQ(PlayerData::userInfo().loseNum, 0);
        });
    }
}

TEST_F(KilledGameTest, AResultOnScreenIsNeitherLostNorBookedAgain) {
    RunAndKill([](GameSession& session) {
        SkipTutorial();
        EnterBattle(session);
        AwaitFight(session);
        // Taking all the lives of the upper fighter at once wins the duel, and the kill comes
        // while the result is on screen.
        BattleModule::Current<PVPBattle>()->upFighter->Hurt(PVPFighterData::kLives);
        session.WaitFor("victoryTitle");
    });
    RunAndKill([](GameSession& session) {
        EXPECT_FALSE(IsNoticeShown(session));
        EXPECT_EQ(PlayerData::userInfo().winNum, 1);
        EXPECT_EQ(PlayerData::userInfo().loseNum, 0);
        EXPECT_EQ(Pieces(), DuelStakes::BaseBoxPieceNum_Win);

        PVEBattle& run = static_cast<PVEBattle&>(EnterBattle(session, {.type = BattleType::TEAMWORK_NORMAL}));
        run.Data().wave = 6;
        run.stateManager.ChangeState(PVEBattleState::SETTLEMENT);
        session.WaitFor("celebrateContent");
    });
    RunAndKill([](GameSession& session) {
        EXPECT_FALSE(IsNoticeShown(session));
        // The win and the six waves are added once each, although both runs were killed right
        // after their results appeared.
        EXPECT_EQ(Pieces(), DuelStakes::BaseBoxPieceNum_Win + PVEBattle::CalcuTotalPiece(6));
    });
}

}  // namespace
