/*
 * Checks that the monkey reports a negative balance as a fault without getting stuck, and that a
 * dialog which stays open does make it stuck.
 */
#include <gtest/gtest.h>

#include "app/records/PlayerData.h"
#include "engine/core/Faults.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Monkey.h"

TEST(MonkeyTest, NoticesADebtAndABlockerThatStays) {
    GameSession session;
    session.Launch();
    Monkey monkey(session, 1);
    PlayerData::userInfo().Diamond = -1000;
    monkey.Play(1);
    EXPECT_FALSE(monkey.IsStuck());
    EXPECT_FALSE(Faults::Take().empty());

    // Settled first, so that only the dialog can stop the second round.
    PlayerData::userInfo().Diamond = 0;
    session.Wait(1);
    DialogManager::Open<Loading2Dialog>(8);
    monkey.Play(1);
    EXPECT_TRUE(monkey.IsStuck());
}
