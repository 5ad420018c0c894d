/*
 * Presses the back key in a launched game and checks which dialog gives way. The usual pattern is
 * to put something on the screen, let it settle, assert that it shows, press, and look at what is
 * left. Single pop-ups, the lobby menu, stacked dialogs, toasts, chests and battles are covered.
 * Where an action waits on a dialog, a flag or counter shows whether the key ran it.
 */
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/guard/FailedByQuitMidwayDialog.h"
#include "lobby/boxes/RewardDialog.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/cards/DiceBaseLvUpDialog.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/cards/RewardDiceDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/dialogs/NetErrorDialog.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/guide/DangerGuideDialog.h"
#include "lobby/guide/HowToPlayDialog.h"
#include "lobby/settings/ChangeNameDialog.h"
#include "lobby/settings/CoverHintDialog.h"
#include "lobby/settings/SettingDialog.h"
#include "lobby/settings/UserInfoDialog.h"
#include "lobby/shell/PlayerLvChangeDialog.h"
#include "lobby/signin/SigninDialog.h"
#include "lobby/tasks/TaskDialog.h"
#include "playtest/driver/Battles.h"

namespace {

using DialogManager::IsDialogShowing;
using DialogManager::Open;

class BackKeyTest : public testing::Test {
protected:
    // The wait after the press lets the closing finish, so a dialog that still shows afterwards
    // was not closed.
    void Back() {
        session.Back();
        session.Wait(0.6);
    }
    void Settle() { session.Wait(0.6); }

    GameSession session;
};

TEST_F(BackKeyTest, EachLobbyPopUpGivesWayToTheBackKeyAsItsButtonWould) {
    session.Launch();
    struct Case {
        const char* what;
        std::string_view dialog;
        std::function<void()> open;
        // Its button does more than close it: it retries, or goes on to what waited for it.
        bool goesOn = false;
    };
    // Set by the callbacks that two of the cases hand to their dialogs; it is cleared before each
    // case so that an earlier run cannot count.
    bool wentOn = false;
    const auto goOn = [&wentOn] { wentOn = true; };
    const Case cases[] = {
        {"settings", SettingDialog::kTypeName, [] { Open<SettingDialog>(1); }},
        {"daily gifts", SigninDialog::kTypeName, [] { Open<SigninDialog>(2); }},
        {"profile", UserInfoDialog::kTypeName, [] { Open<UserInfoDialog>(1); }},
        {"tasks", TaskDialog::kTypeName, [] { Open<TaskDialog>(TaskDialog::kLayer); }},
        {"rename", ChangeNameDialog::kTypeName, [] { Open<ChangeNameDialog>(1); }},
        {"die detail", DiceInfoDialog::kTypeName, [] { Open<DiceInfoDialog>(1)->Show(DiceEnum::DICE_FIRE); }},
        {"level up", PlayerLvChangeDialog::kTypeName, [] { Open<PlayerLvChangeDialog>(1)->Init(3, 4); }},
        {"level down", PlayerLvChangeDialog::kTypeName, [] { Open<PlayerLvChangeDialog>(1)->Init(4, 3); }},
        {"notice", MessageBoxDialog::kTypeName, [] { Open<MessageBoxDialog>(2)->ShowMessage("Tasks are open"); }},
        {"a die won", RewardDiceDialog::kTypeName,
         [] { Open<RewardDiceDialog>(3)->RewardSingleDice(DiceEnum::DICE_FIRE); }},
        {"die upgraded", DiceBaseLvUpDialog::kTypeName,
         [] { Open<DiceBaseLvUpDialog>(2)->Show(DiceEnum::DICE_FIRE, 1, 2); }},
        {"another account's progress", CoverHintDialog::kTypeName,
         [] { Open<CoverHintDialog>(2)->SetData(GameLogic::UserInfo{}, "social"); }},
        {"a virus at the rival's end", DangerGuideDialog::kTypeName,
         [] { Open<DangerGuideDialog>(2)->ShowDanger(true); }},
        {"a virus at the own end", DangerGuideDialog::kTypeName, [] { Open<DangerGuideDialog>(2)->ShowDanger(false); }},
        {"a battle left", FailedByQuitMidwayDialog::kTypeName,
         [&] {
             Open<FailedByQuitMidwayDialog>()->SetAction({kUnowned, goOn});
         },
         true},
        {"no network", NetErrorDialog::kTypeName,
         [&] {
             NetErrorDialog::Show({kUnowned, goOn});
         },
         true},
        {"critical-damage help", MessageBoxDialog::kTypeName,
         [this] {
             // This help is opened through the lobby itself, so the tab must settle before its
             // button can be tapped.
             session.Tap("tabDice");
             Settle();
             session.Tap("btnRateTips");
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        wentOn = false;
        each.open();
        Settle();
        // Without this, a dialog that never opened would pass the check after the press.
        ASSERT_TRUE(IsDialogShowing(each.dialog));
        Back();
        EXPECT_FALSE(IsDialogShowing(each.dialog));
        EXPECT_EQ(wentOn, each.goesOn);
        // The press must stop at the pop-up and leave the lobby beneath it.
        EXPECT_TRUE(IsDialogShowing("MainDialog"));
    }
    // With nothing over the lobby, the key has nothing to close.
    Back();
    EXPECT_TRUE(IsDialogShowing("MainDialog"));
}

TEST_F(BackKeyTest, TheLobbyMenuClosesToTheKeyOnlyOnceNothingIsInFrontOfIt) {
    session.Launch();
    const auto menuShows = [this] { return session.Find("urSettingPanel") != nullptr; };
    struct Case {
        const char* what;
        // Opened from the menu, over it; empty for the menu alone.
        const char* entry;
        std::string_view dialog;
    };
    const Case cases[] = {
        {"the menu alone", "", {}},
        {"settings", "settingBtn", SettingDialog::kTypeName},
        {"how to play", "playBtn", HowToPlayDialog::kTypeName},
        {"daily gifts", "signinBtn", SigninDialog::kTypeName},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        session.Tap("btnMenu");
        Settle();
        ASSERT_TRUE(menuShows());
        // An empty entry skips to the last press, so the menu alone closes at the first press and
        // a menu with a dialog over it at the second.
        if (*each.entry) {
            session.Tap(each.entry);
            Settle();
            ASSERT_TRUE(IsDialogShowing(each.dialog));
            Back();
            EXPECT_FALSE(IsDialogShowing(each.dialog));
            EXPECT_TRUE(menuShows());
        }
        Back();
        EXPECT_FALSE(menuShows());
        EXPECT_TRUE(IsDialogShowing("MainDialog"));
    }
}

TEST_F(BackKeyTest, AStackGivesUpOneDialogAPressFromTheTopWhicheverWasOpenedLast) {
    session.Launch();
    // The notice lies on a higher layer than the two opened after it.
    Open<MessageBoxDialog>(2)->ShowMessage("Tasks are open");
    Open<UserInfoDialog>(1);
    Settle();
    Open<ChangeNameDialog>(1);
    Settle();
    // The layer counts first and the order of opening second: the notice on 2 goes before both
    // dialogs on 1, and of those the later one goes first.
    const std::string_view fromTheTop[] = {MessageBoxDialog::kTypeName, ChangeNameDialog::kTypeName,
                                           UserInfoDialog::kTypeName};
    for (size_t pressed = 0; pressed < std::size(fromTheTop); ++pressed) {
        Back();
        for (size_t i = 0; i < std::size(fromTheTop); ++i) {
            // After the first press, index 0 is gone while 1 and 2 still show; after the third,
            // none does. Checking all three each time catches a press that closes two.
            EXPECT_EQ(IsDialogShowing(fromTheTop[i]), i > pressed) << fromTheTop[i] << " after press " << pressed;
        }
    }
}

TEST_F(BackKeyTest, TheMergeTipsOverTheHelpTakeTheKeyBeforeTheHelp) {
    session.Launch();
    Open<HowToPlayDialog>(2);
    Settle();
    session.Tap("Merge/confirmBtn");
    Settle();
    ASSERT_TRUE(IsDialogShowing("GuideTipDialog"));
    Back();
    EXPECT_FALSE(IsDialogShowing("GuideTipDialog"));
    // The tips were opened from the help and lie over it, so two presses are needed.
    EXPECT_TRUE(IsDialogShowing(HowToPlayDialog::kTypeName));
    Back();
    EXPECT_FALSE(IsDialogShowing(HowToPlayDialog::kTypeName));
}

TEST_F(BackKeyTest, AToastCoversNothing) {
    session.Launch();
    Open<SettingDialog>(1);
    Settle();
    ToastDialog::ShowToast("Saved", 2);
    // Pressed through the session for a shorter wait than Back() has, so that the toast is still
    // up when it is checked.
    session.Back();
    session.Wait(0.4);
    EXPECT_TRUE(IsDialogShowing(ToastDialog::kTypeName));
    EXPECT_FALSE(IsDialogShowing(SettingDialog::kTypeName));
}

TEST_F(BackKeyTest, AChestThatCannotBePutBackIsOpenedByTheKey) {
    session.Launch();
    constexpr int kGoldChest = 40000;
    // The round that may put the chest back comes first, because the other leaves a RewardDialog
    // open, which would spoil the last check of a later round.
    for (const bool mayPutBack : {true, false}) {
        SCOPED_TRACE(mayPutBack ? "may be put back" : "a task's gift");
        // A copy, so changing the flag leaves Gifts::kTasks as it was.
        Gifts::Source source = Gifts::kTasks;
        source.mayPutChestBack = mayPutBack;
        int opened = 0;
        const auto count = [&opened] { ++opened; };
        Gifts::Grant({&Gifts::WithId(kGoldChest), 1}, source, session.Require("MainDialog"), {kUnowned, count});
        Settle();
        ASSERT_TRUE(IsDialogShowing(TreasureBoxDialog::kTypeName));
        Back();
        EXPECT_FALSE(IsDialogShowing(TreasureBoxDialog::kTypeName));
        // A chest put back runs no callback and shows no reward; otherwise the key acts as the
        // opening, with one callback and the reward on screen.
        EXPECT_EQ(opened, mayPutBack ? 0 : 1);
        EXPECT_EQ(IsDialogShowing(RewardDialog::kTypeName), !mayPutBack);
    }
}

TEST_F(BackKeyTest, AChestsRewardLetsTheKeyGoOnlyFromThePageOfWhatItGave) {
    session.Launch();
    UserInfo& user = PlayerData::userInfo();
    user.BoxPieceNum = 85;
    session.Tap("btnBox");
    Settle();
    session.Tap("okBtn");
    session.WaitFor("RewardDialog/Content/Waiting/btnBox");
    Settle();
    // Pressed while the chest still waits to be opened; the tap on the next line needs that page
    // to have survived.
    Back();
    session.Tap("RewardDialog/Content/Waiting/btnBox");
    session.Wait(1.5);
    // Walks through the reward pages until the OK button appears; the limit of 20 ends the walk if
    // a page never moves on.
    for (int page = 0; !session.Find("btnOK") && page < 20; ++page) {
        Back();
        ASSERT_TRUE(IsDialogShowing("RewardDialog")) << page;
        // The button that leads on differs by page, so the first one on show is tapped. If none
        // shows yet, the round just waits and looks again.
        for (const char* next : {"btnNextSingle", "btnNextSingleLegend", "btnShowAll"}) {
            if (session.Find(next)) {
                session.Tap(next);
                break;
            }
        }
        session.Wait(1.5);
    }
    // Tells arrival at the last page from a walk that ran out of rounds.
    ASSERT_TRUE(session.Find("btnOK"));
    Back();
    EXPECT_FALSE(IsDialogShowing("RewardDialog"));
}

TEST_F(BackKeyTest, ABattleIgnoresTheKeyAndItsSurrenderQuestionIsTurnedDown) {
    SkipTutorial();
    EnterBattle(session);
    AwaitFight(session);
    // The key must not raise the surrender question by itself; that takes the button below.
    Back();
    EXPECT_FALSE(IsDialogShowing("BattleSurrenderDialog"));
    EXPECT_TRUE(IsDialogShowing("BattleFieldDialog"));
    session.Tap("surrenderBtn");
    Settle();
    ASSERT_TRUE(IsDialogShowing("BattleSurrenderDialog"));
    Back();
    EXPECT_FALSE(IsDialogShowing("BattleSurrenderDialog"));
    // The question closing could mean either answer; a battle still current shows that it was no.
    EXPECT_TRUE(BattleModule::Current());
    EXPECT_TRUE(IsDialogShowing("BattleFieldDialog"));
}

TEST_F(BackKeyTest, LeavingPracticeIsTurnedDownByTheKey) {
    SkipTutorial();
    EnterBattle(session, {.type = BattleType::PRACTICE});
    session.WaitFor("monsterProgress");
    session.Tap("surrenderBtn");
    Settle();
    // Practice asks through a general message box, where the battle above has a dialog of its own.
    ASSERT_TRUE(IsDialogShowing(MessageBoxDialog::kTypeName));
    Back();
    EXPECT_FALSE(IsDialogShowing(MessageBoxDialog::kTypeName));
    EXPECT_TRUE(BattleModule::Current());
    EXPECT_TRUE(IsDialogShowing("PracticeFieldDialog"));
}

}  // namespace
