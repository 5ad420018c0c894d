/*
 * Opens dialogs on a test stage, presses the back key and checks which dialog reacts and which
 * life-cycle callbacks run. Show builds a dialog and hooks four callbacks that append words to a
 * shared list, so the list records their order. Back queues a key press and steps the engine once
 * to deliver it.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "framework/ui/Dialog.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Status = Dialog::DialogStatus;

// Takes a second to open, if it has any content.
class SlowDialog : public Dialog {
    Tween GetOpenAnimation() override { return Tweens::Scale(*content, 1, 1); }
};

class DialogLifeTest : public EngineTest {
protected:
    Dialog& Show(const char* contentName) {
        const auto build = [contentName](Node& root) {
            root.AddChild("Fit").AddChild(contentName);
            root.Add<SlowDialog>().isPlayOpenAnimation = true;
        };
        Dialog& dialog = stage.BuildChild("Dialog", build).Require<Dialog>();
        return dialog.OnOpen(Note("open")).OnClose(Note("close")).OnDisable(Note("disable")).OnDestroy(Note("destroy"));
    }
    Action<> Note(std::string word) {
        return {this, [this, word] { notes.push_back(word); }};
    }
    void Back() {
        Input::QueueBack();
        Step();
    }

    std::vector<std::string> notes;
};

TEST_F(DialogLifeTest, TheBackKeyClosesOnlyADialogThatIsOpenAndAllowsIt) {
    // A Ref turns false once its dialog is destroyed, so it can still be asked after the closing
    // press, where a plain reference would dangle.
    const Ref<Dialog> dialog = Show("Content");
    dialog->isCloseByBack = true;
    Back();
    // The flag already allows closing here; the press is ignored because the one-second opening is
    // still running.
    EXPECT_EQ(dialog->Status(), Status::Opening);

    Wait(1);
    dialog->isCloseByBack = false;
    Back();
    EXPECT_EQ(dialog->Status(), Status::Opened);

    dialog->isCloseByBack = true;
    Back();
    EXPECT_FALSE(dialog);
    EXPECT_THAT(notes, ElementsAre("open", "close", "disable", "destroy"));
}

TEST_F(DialogLifeTest, OnlyTheDialogInFrontHearsTheBackKey) {
    const Ref<Dialog> under = Show("Content");
    const Ref<Dialog> over = Show("Content");
    under->isCloseByBack = true;
    Wait(1);
    // The one in front has nothing to do with the key, and the one it covers must not take it.
    Back();
    EXPECT_TRUE(under);
    EXPECT_TRUE(over);

    // A sorting override puts the dialog in front, wherever it is in the tree.
    under->node.sorting = Sorting{0, 1};
    Back();
    Step();
    EXPECT_FALSE(under);
    EXPECT_TRUE(over);
}

TEST_F(DialogLifeTest, TheBackKeyPressesTheFirstBackButtonThatShowsOrNothing) {
    Dialog& dialog = Show("Content");
    int closes = 0, cancels = 0;
    auto& close = dialog.node.AddChild("Close").Add<Button>();
    auto& cancel = dialog.node.AddChild("Cancel").Add<Button>();
    close.onClick.Add({this, [&] { ++closes; }});
    cancel.onClick.Add({this, [&] { ++cancels; }});
    // Order is priority: the first press goes to close, the second to cancel once close is hidden,
    // and the third to neither, so both counts stay at 1.
    dialog.backBtns = {close, cancel};
    // The buttons rule, even where the flag would close the dialog.
    dialog.isCloseByBack = true;
    Wait(1);
    Back();
    close.node.SetActive(false);
    Back();
    cancel.node.SetActive(false);
    Back();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(dialog.Status(), Status::Opened);
}

TEST_F(DialogLifeTest, AHiddenDialogClosesOnceAndKeepsOnlyItsDestructionCallbacks) {
    Dialog& dialog = Show("Nothing");
    dialog.isDestroyOnClose = false;
    // Closed before any step runs, so no open is noted.
    dialog.Close();
    dialog.Close();
    EXPECT_EQ(dialog.Status(), Status::Closed);

    dialog.node.SetActive(true);
    dialog.isDestroyOnClose = true;
    dialog.Close();
    Step();
    // Three Close calls note close once: the second finds the dialog already closed, and the
    // third, after reactivation, does not note it again.
    EXPECT_THAT(notes, ElementsAre("close", "disable", "destroy"));
}

}  // namespace
