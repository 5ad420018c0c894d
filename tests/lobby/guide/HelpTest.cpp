/*
 * Plays the game's help for new players in a whole simulated session: the tips on merging, the
 * warning at the end of a lane and the lesson on placing a die. The saved counters steer what is
 * shown, so a test sets them or lets Pupil play up to a step, then taps nodes by path and checks
 * both the pause of the battle and what the counters hold afterwards.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "app/dice/DiceModule.h"
#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/screens/BattleFieldDialog.h"
#include "engine/draw/Image.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/guide/GuideTipDialog.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Pupil.h"

namespace {

class HelpTest : public testing::Test {
protected:
    // The first wait lets a dialog finish opening so that the tap counts, and the second lets its
    // effect play out before the caller checks.
    void Press(std::string_view path) {
        session.Wait(0.6);
        session.Tap(path);
        session.Wait(0.6);
    }

    GameSession session;
    // A reference to the live record, so it shows what the game writes during the test without
    // being fetched again.
    CounterInfo& counters = PlayerData::counterInfo();
};

TEST_F(HelpTest, MergeTipsHoldTheBattleAndCanBeDeclinedForGood) {
    session.Launch();
    counters.SkipGuide = false;
    EnterBattle(session);
    DialogManager::Open<GuideTipDialog>(GuideTipDialog::kLayer)->ShowContent(0);
    // Skipping alone does not let the battle go on. It stays paused until the close button is
    // pressed.
    Press("btnSkip");
    EXPECT_TRUE(BattleModule::IsPaused());
    Press("GuideTipDialog/Content/btnClose");
    EXPECT_FALSE(BattleModule::IsPaused());
    EXPECT_TRUE(BattleFieldDialog::instance->hasShowTips);
    EXPECT_TRUE(counters.SkipGuide);
    EXPECT_EQ(counters.TipsShow, 1);
}

TEST_F(HelpTest, TheMergeTipsShowAndRollOnlyThePlayersOwnKinds) {
    session.Launch();
    std::vector<DiceEnum>& deck = PlayerData::diceBagInfo().CurGroup().items;
    deck = {DiceEnum::DICE_ICE, DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT, DiceEnum::DICE_WIND, DiceEnum::DICE_IRON};
    const auto spriteOf = [](DiceEnum kind) { return DiceModule::Instance().GetSpriteOfDice(kind); };
    auto& tips = *DialogManager::Open<GuideTipDialog>(GuideTipDialog::kLayer);
    session.Wait(0.1);
    for (size_t i = 0; i < deck.size(); ++i) EXPECT_EQ(tips.imgChoices.at(i)->sprite, spriteOf(deck[i])) << i;
    for (const Ref<Image>& twin : tips.imgTwins) EXPECT_EQ(twin->sprite, spriteOf(DiceEnum::DICE_ICE));
    std::set<DiceEnum> rolled;
    // With five kinds at even odds, 200 rolls miss a given kind with a chance of 0.8^200, about
    // 4e-20, so a missing kind means that it cannot come up.
    for (int roll = 0; roll < 200; ++roll) {
        tips.ChangeImageResult();
        const auto kind = std::ranges::find_if(deck, [&](DiceEnum k) { return spriteOf(k) == tips.imgResult->sprite; });
        ASSERT_NE(kind, deck.end()) << "a kind outside the deck came up";
        rolled.insert(*kind);
    }
    EXPECT_EQ(rolled.size(), deck.size());
}

TEST_F(HelpTest, TheTutorialsMergeTipsCloseOnlyFromTheirLastPage) {
    Pupil::FollowTo(session, GuideStep::kMergeTips);
    for (int page = 0; page < GuideTipDialog::kPageCount - 1; ++page) {
        EXPECT_FALSE(session.Find("GuideTipDialog/Content/btnClose")) << page;
        Press("btnCover");
    }
    // One press more than there are pages to turn: the tips must stay on the last page, not wrap
    // round or close.
    Press("btnCover");
    EXPECT_TRUE(session.Find("Page2"));
    Press("GuideTipDialog/Content/btnClose");
    EXPECT_EQ(counters.GuideStepID, GuideStep::kFinishFirstDuel);
    EXPECT_EQ(counters.TipsShow, 0);
}

TEST_F(HelpTest, TheLaneEndWarningLiftsTheKeepsWhileItPausesTheGame) {
    session.Launch();
    // The upper warning counts as already given, so the lower one is awaited, and closing it must
    // raise its own count alone.
    counters.UpDangerGuideTimes = 1;
    counters.DownDangerGuideTimes = 0;
    EnterBattle(session);
    session.WaitFor("downNoteGo", 120);
    const Node& keep = *BattleFieldDialog::instance->downEndImg;
    EXPECT_TRUE(keep.sorting);
    EXPECT_TRUE(GameManager::instance->IsGamePause());
    Press("downCloseBtn");
    EXPECT_FALSE(keep.sorting);
    EXPECT_FALSE(GameManager::instance->IsGamePause());
    EXPECT_EQ(counters.DownDangerGuideTimes, 1);
    EXPECT_EQ(counters.UpDangerGuideTimes, 1);
}

TEST_F(HelpTest, TheLitPlaceTakesTheNewDieWhateverStandsThere) {
    auto& deck = PlayerData::diceBagInfo().CurGroup().items;
    // Changes the order of the deck before the lesson, so that a lesson tied to a certain kind of
    // die instead of to the place would get stuck.
    std::swap(deck[0], deck[2]);
    Pupil::FollowTo(session, GuideStep::kPlaceDie);
    session.WaitFor("changeArrayHand");
    session.Drag("dragDiceItemRoot/DiceDisPlayGo", "diceItemRoot/DiceDisPlayGo/DICE_FIRE");
    EXPECT_EQ(counters.GuideStepID, GuideStep::kDiePlaced);
}

}  // namespace
