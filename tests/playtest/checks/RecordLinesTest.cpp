/*
 * Sets record fields by their paths in a script, then reads the same records directly to see that
 * the values arrived.
 */
#include <gtest/gtest.h>

#include "app/records/PlayerData.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Script.h"

TEST(RecordLinesTest, ReachNestedFieldsAndFailOnAnythingWrong) {
    GameSession session({.start = nullptr});
    PlayScript(session, R"(
        set UserInfo.Gold 500
        set UserInfo.NormalPass.3 2
        set diceBagInfo.itemsHave.DICE_ICE.chipNum 7
        set AccountInfo.nickname "Sir Pip"
        expect UserInfo.Gold 500
        expect DiceBagInfo.groups.0.items [0, 1, 2, 4, 6]
        expect DiceBagInfo.crt 1.2
        expect BattleInfo.pvpData null
    )");
    EXPECT_EQ(PlayerData::userInfo().NormalPass[3], PassNodeState::Claimed);
    EXPECT_EQ(PlayerData::diceBagInfo().itemsHave.at(DiceEnum::DICE_ICE).chipNum, 7);
    EXPECT_EQ(PlayerData::accountInfo().nickname, "Sir Pip");

    // Each line runs as a script of its own, since the first throw would end a shared one and hide
    // the rest. They cover a wrong value, misspelled names, text for a number and index 70.
    for (const char* line : {"expect UserInfo.Gold 501", "expect UserInfo.Gould null", "expect Wallet.Gold 500",
                             "set UserInfo.Gould 1", "set UserInfo.Gold \"much\"", "set UserInfo.NormalPass.70 1"}) {
        EXPECT_THROW(PlayScript(session, line), PlaytestError) << line;
    }
}
