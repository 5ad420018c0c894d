/*
 * Drives the dialog layer as a player and the lobby code would: a test opens dialogs through
 * DialogManager, lets simulated time pass, taps or closes them, and then checks what shows, what
 * is registered and what takes a touch. The message box destroys itself on closing, while the
 * dialog that the fixture registers survives it, so both ways of ending are covered. Waits carry
 * meaning here, because opening and closing take time and a dialog behaves differently while it is
 * on its way in or out.
 */
#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/dialogs/LoadingBar.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/dialogs/NetErrorDialog.h"
#include "lobby/dialogs/ToastDialog.h"
#include "support/DialogTest.h"

namespace {

using BtnType = MessageBoxDialog::BtnType;
using DialogManager::GetDialog;
using DialogManager::IsDialogShowing;
using DialogManager::Open;
using Status = Dialog::DialogStatus;

// Has no behaviour of its own. What sets it apart, that closing neither destroys it nor skips the
// animation, is set on the instance when the fixture's builder makes it.
struct KeptDialog : BaseDialog {
    static constexpr std::string_view kTypeName = "KeptDialog";
};

class DialogLayerTest : public DialogTest {
protected:
    DialogLayerTest() {
        DialogManager::Register<KeptDialog>([](Node& root) {
            auto& dialog = root.Add<KeptDialog>();
            // Because the instance outlives its closing, a later Open hands back the same pointer,
            // and anything that a closing animation changed has to be undone by then.
            dialog.isDestroyOnClose = false;
            dialog.isPlayCloseAnimation = true;
            kit::Panel(root, {400, 300});
        });
    }

    // The wait brings the box past its opening, so that its buttons answer. A test about a box
    // that is still opening has to call Open itself.
    MessageBoxDialog& OpenBox(BtnType type = BtnType::OK) {
        MessageBoxDialog& box = Open<MessageBoxDialog>()->ShowMessage("Hello", type);
        Wait(0.5);
        return box;
    }
    // Tied to the fixture. A test compares the counter with an exact number, so an action that
    // runs twice fails just as one that is dropped.
    Action<> Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(DialogLayerTest, OpeningAgainOnlyMovesTheDialogAndHigherLayersTakeTheTouch) {
    MessageBoxDialog& box = OpenBox();
    auto* other = Open<KeptDialog>(1);
    EXPECT_TRUE(Input::FrontHit({})->IsWithin(other->node));

    // The second Open must give back the same box, still Opened with no wait in between, which
    // shows that it did not start opening anew. Layer 99 lands under the last of the root's nodes,
    // above layer 1.
    EXPECT_EQ(Open<MessageBoxDialog>(99), &box);
    EXPECT_EQ(box.Status(), Status::Opened);
    EXPECT_EQ(box.node.Parent(), DialogRoot::Init().nodes.back().Get());
    EXPECT_TRUE(Input::FrontHit({370, 660})->IsWithin(box.node));
}

TEST_F(DialogLayerTest, AKeptDialogComesBackAsAuthoredAndIsHeardEachTime) {
    auto* dialog = Open<KeptDialog>();
    DialogManager::OnDialogClose().Add({this, [this](Dialog&) { ++calls; }});
    // The closing gets half a second, then a fifth, then no time at all before the dialog is
    // wanted again. Whatever scale the animation had reached, the content has to return to (1, 1).
    for (const double closingFor : {0.5, 0.2, 0.0}) {
        dialog->Close();
        EXPECT_FALSE(IsDialogShowing());
        Wait(closingFor);
        ASSERT_EQ(Open<KeptDialog>(), dialog);
        Wait(0.5);
        EXPECT_TRUE(IsDialogShowing<KeptDialog>());
        EXPECT_EQ(dialog->content->Scale(), Vec2(1, 1));
    }
    EXPECT_EQ(calls, 2) << "the first open came before the listener";
}

TEST_F(DialogLayerTest, AKeptDialogThatIsShownAgainAsItGoesComesBackAtFullSize) {
    auto* dialog = Open<KeptDialog>();
    // The dialog is opened again from inside its own closing, so the close must not carry on
    // afterwards and shrink or hide what has just been shown.
    dialog->OnDisable([] { Open<KeptDialog>(); }).Close();
    Wait(0.5);
    EXPECT_EQ(dialog->Status(), Status::Opened);
    EXPECT_EQ(dialog->content->Scale(), Vec2(1, 1));
}

TEST_F(DialogLayerTest, OpeningADyingDialogGivesAFreshOneThatStaysRegistered) {
    for (const bool animated : {true, false}) {
        // A Ref turns false once its target is destroyed, which is how the test sees that the old
        // box is gone. On the second pass this is the fresh box of the first, still open.
        const Ref<MessageBoxDialog> old = OpenBox();
        old->isPlayCloseAnimation = animated;
        old->Close();
        // The wait inside OpenBox covers the end of the old box's closing. Its late destruction
        // must not take the entry of the fresh box, registered under the same type, with it.
        const Ref<MessageBoxDialog> fresh = OpenBox();
        EXPECT_FALSE(old);
        EXPECT_EQ(GetDialog<MessageBoxDialog>(), fresh.Get());
        EXPECT_EQ(fresh->Status(), Status::Opened);
    }
}

TEST_F(DialogLayerTest, ACloseCallbackMayOpenTheSameDialogWithoutSilencingTheOthers) {
    MessageBoxDialog& box = OpenBox();
    // The first callback opens a new box while the callbacks of the old one are still being run.
    // The second must be reached all the same, and just once.
    box.OnClose([] { Open<MessageBoxDialog>(); }).OnClose(Action<Dialog&>{this, [this](Dialog&) { ++calls; }});
    box.Close();
    Wait(0.5);
    EXPECT_TRUE(IsDialogShowing<MessageBoxDialog>());
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogLayerTest, ADialogOpenedWhileTweensArePausedOpensAndCloses) {
    // The pause comes before the box exists. It may hold the tweens that run at that moment, but
    // not those of a dialog opened later, or the box would never become ready for the tap.
    Tweens::TogglePauseAll();
    const Ref<MessageBoxDialog> box = OpenBox();
    finger.Tap(box->btnClose->node);
    Wait(0.4);
    EXPECT_FALSE(box);
}

TEST_F(DialogLayerTest, TheDelayedOpenBlocksTouchesUntilItIsDoneEvenIfTheCallbackFails) {
    // The callback throws while the dialog is being delivered. The error has to end up among the
    // faults, and the loading dialog that blocks touches has to go regardless, or the player would
    // be locked out.
    Open<KeptDialog>({this, [](KeptDialog&) { throw std::runtime_error("oops"); }}, 2);
    Wait(0.08);
    EXPECT_FALSE(IsDialogShowing<KeptDialog>());
    EXPECT_TRUE(Input::FrontHit({})->IsWithin(GetDialog<Loading2Dialog>()->node));
    Wait(0.08);
    EXPECT_TRUE(IsDialogShowing<KeptDialog>());
    EXPECT_FALSE(IsDialogShowing<Loading2Dialog>());
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(DialogLayerTest, AMissingTemplateIsAFault) {
    EXPECT_EQ(Open("Nothing", 0), nullptr);
    EXPECT_THAT(Faults::Take(), testing::ElementsAre("[DialogManager] Dialog prefab is null: Nothing"));
}

TEST_F(DialogLayerTest, ASecondToastReplacesTheFirstAndLetsTouchesThrough) {
    ToastDialog* toast = ToastDialog::ShowToast("No", ToastDialog::kRefusal);
    EXPECT_EQ(toast->bgImg->color, ToastDialog::RED);
    const float narrow = toast->moveRoot->Size().x;
    Wait(1.3);

    EXPECT_EQ(ToastDialog::ShowToast("  Not enough gold \n"), toast);
    // Spaces and the line break around the message are trimmed, and the second toast falls back to
    // the grey of an ordinary one, so nothing of the refusal's red is left.
    EXPECT_EQ(toast->txtMsg->GetText(), "Not enough gold");
    EXPECT_EQ(toast->bgImg->color, ToastDialog::GRAY);
    EXPECT_GT(toast->moveRoot->Size().x, narrow);
    EXPECT_EQ(Input::FrontHit(toast->moveRoot->CanvasPosition()), nullptr);
    Wait(0.55);
    EXPECT_TRUE(IsDialogShowing<ToastDialog>());
    Wait(0.1);
    EXPECT_FALSE(IsDialogShowing<ToastDialog>());
}

TEST_F(DialogLayerTest, OkActsOnceAndOnlyWhileTheBoxIsOpen) {
    const Ref<MessageBoxDialog> box = Open<MessageBoxDialog>()->ShowMessage("Buy?").SetOkCallBack(Count());
    EXPECT_FALSE(box->btnCancel->node.IsActive());
    // The box is still opening, so this click must be ignored.
    box->btnOk->Click();
    EXPECT_EQ(calls, 0);
    Wait(0.5);
    finger.Tap(box->btnOk->node);
    Wait(0.15);
    // This click comes 0.15 seconds after the tap, when the box is closing but its button still
    // exists. It must not count as a second answer.
    box->btnOk->Click();
    Wait(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(box);
}

TEST_F(DialogLayerTest, AMessageShownByAnAnswerStaysAndHasNoOldCallbacks) {
    const Ref<MessageBoxDialog> box = OpenBox(BtnType::OKCANCEL);
    box->okCallBack = Count();
    // The answer shows a new message in the very box that is about to close. That has to cancel
    // the closing and clear the callbacks of the old question, or the OK tap below would run the
    // counter.
    box->cancleCallBack = [] { Open<MessageBoxDialog>()->ShowMessage("Cancelled"); };
    finger.Tap(box->btnCancel->node);
    Wait(0.5);
    EXPECT_EQ(box->txtMsg->GetText(), "Cancelled");
    finger.Tap(box->btnOk->node);
    Wait(0.5);
    EXPECT_FALSE(box);
    EXPECT_EQ(calls, 0);
}

TEST_F(DialogLayerTest, AutoCloseAnswersEvenWithoutADuration) {
    // With a duration of zero the box still has to go through its cancel callback, not just
    // vanish.
    Open<MessageBoxDialog>()->ShowMessage("Bye", BtnType::CANCEL).SetCancleCallBack(Count()).SetAutoClose(0, false);
    Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsDialogShowing());
}

TEST_F(DialogLayerTest, LoadingFillsTheBarThenCompletesAndCloses) {
    auto* dialog = Open<LoadingDialog>(7);
    LoadingBar& bar = *dialog->loadingBar;
    EXPECT_EQ(bar.bar->Size().x, bar.minWidth);
    bar.SetValue(0.999f);
    // The percentage is cut, not rounded: 0.999 reads 99%, so 100% does not appear before the bar
    // is full.
    EXPECT_EQ(bar.progressText->GetText(), "99%");
    bar.SetValue(1.2f);
    EXPECT_EQ(bar.bar->Size().x, bar.barBG->Size().x);

    bar.SetValue(0);
    // Two runs start on one bar, both with the counter. As a single call is expected, the second
    // run must drop the first together with its callback.
    bar.DoValue(1, 0.2f, Count());
    dialog->Loading(1, Count());
    Wait(0.5);
    // Halfway through the one second the bar stands at about 0.5 * 0.5 = 0.25, since the filling
    // starts slowly and speeds up.
    EXPECT_NEAR(bar.Value(), 0.25f, 0.02f);
    Wait(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GetDialog<LoadingDialog>(), nullptr);
}

TEST_F(DialogLayerTest, RetryMayShowTheNetworkErrorAgainAtOnce) {
    // The first retry shows the dialog again from within its own answer, now with the counter as
    // callback. Two taps therefore make one call.
    NetErrorDialog::Show({this, [this] { NetErrorDialog::Show(Count()); }});
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(IsDialogShowing<NetErrorDialog>());
        finger.Tap(GetDialog<NetErrorDialog>()->retryBtn->node);
        Wait(0.2);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsDialogShowing());
}

}  // namespace
