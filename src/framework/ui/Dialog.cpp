#include "framework/ui/Dialog.h"

#include <algorithm>

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/ui/Input.h"

namespace {

// The first dialog to hear a press answers it for all of them.
struct BackKeyPress {
    int64_t frame = -1;
};

// Where a node comes as the screen is drawn: by its sorting override, then by the tree.
struct DrawRank {
    Sorting sorting;
    size_t sortedRoot = 0;
    size_t node = 0;

    auto operator<=>(const DrawRank&) const = default;
};

// One on its way out, or a toast, hides nothing from the back key.
bool CoversForBackKey(const Dialog& dialog) {
    using enum Dialog::DialogStatus;
    return !dialog.letsBackKeyThrough && dialog.Status() != Closing && dialog.Status() != Closed;
}

// The dialog that the player sees in front of all the others.
Dialog* FrontDialog() {
    Dialog* front = nullptr;
    DrawRank frontRank;
    size_t visited = 0;
    const auto visit = [&](const auto& self, Node& node, Sorting sorting, size_t sortedRoot) -> void {
        const size_t rank = visited++;
        if (node.sorting) {
            sorting = *node.sorting;
            sortedRoot = rank;
        }
        if (Dialog* dialog = node.Get<Dialog>(); dialog && CoversForBackKey(*dialog)) {
            const DrawRank here{sorting, sortedRoot, rank};
            if (!front || frontRank < here) {
                front = dialog;
                frontRank = here;
            }
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (Node& child = node.Child(i); child.IsActive()) self(self, child, sorting, sortedRoot);
        }
    };
    visit(visit, Node::Stage(), {}, 0);
    return front;
}

}  // namespace

Dialog& Dialog::SetDialogName(std::string name) {
    dialogName = std::move(name);
    return *this;
}

void Dialog::OnCreated() {
    bgImage = node.Get<Image>();
    content = node.Find("Content");
    if (!content) content = node.Find("Fit/Content");
    node.MoveToFront();
    dialogStatus = DialogStatus::Init;
}

void Dialog::OnActivated() {
    dialogStatus = DialogStatus::Opening;
    if (isPlayOpenSound) PlayOpenSound();
    Animate(isPlayOpenAnimation && content ? GetOpenAnimation() : Tween{}, &Dialog::FinishOpening);
}

void Dialog::FinishOpening() {
    Announce(onOpened);
    dialogStatus = DialogStatus::Opened;
}

void Dialog::OnFrame() {
    if (!Input::BackPressed()) return;
    int64_t& answered = Lasting<BackKeyPress>().frame;
    if (answered == Time::FrameCount()) return;
    answered = Time::FrameCount();
    Dialog* front = FrontDialog();
    if (front && front->dialogStatus == DialogStatus::Opened) front->OnBackClick();
}

void Dialog::OnBackClick() {
    if (backBtns.empty()) {
        if (isCloseByBack) Close();
        return;
    }
    const auto shows = [](const Ref<Button>& button) { return button && button->node.IsActive(); };
    if (const auto button = std::ranges::find_if(backBtns, shows); button != backBtns.end()) (*button)->Click();
}

void Dialog::Close() {
    if (dialogStatus != DialogStatus::Opened) return;
    dialogStatus = DialogStatus::Closing;
    Announce(onClose);
    // A close callback that opens this dialog again has finished the close already.
    if (dialogStatus != DialogStatus::Closing) return;
    if (isPlayCloseSound) PlayCloseSound();
    Animate(isPlayCloseAnimation ? GetCloseAnimation() : Tween{}, &Dialog::FinishClosing);
}

void Dialog::FinishClosing() {
    if (dialogStatus != DialogStatus::Closing) return;
    animation.Kill();
    if (isDestroyOnClose) {
        node.Destroy();
    } else {
        node.SetActive(false);
    }
    // A deactivation callback may have shown the dialog again.
    if (isDestroyOnClose || !node.IsActiveSelf()) dialogStatus = DialogStatus::Closed;
}

void Dialog::OnDeactivated() {
    animation.Kill();
    dialogStatus = DialogStatus::Disable;
    onOpened = onClose = {};
    Announce(std::exchange(onDisable, {}));
}

void Dialog::OnDestroyed() {
    dialogStatus = DialogStatus::None;
    Announce(std::exchange(onDestroy, {}));
}

void Dialog::Announce(Moment moment) {
    moment.plain();
    moment.withDialog(*this);
}

void Dialog::Animate(const Tween& tween, void (Dialog::*finish)()) {
    animation = tween.OnComplete({this, finish});
    if (!animation) (this->*finish)();
}
