#include "framework/ui/Dialog.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/ui/Input.h"

namespace {

// One press of the back key closes only the dialog on top.
struct BackKeyClaim {
    uint64_t dialogsShown = 0;
    int64_t frame = -1;
    Ref<Dialog> dialog;
    uint64_t order = 0;
};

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
    shownOrder = ++Lasting<BackKeyClaim>().dialogsShown;
    dialogStatus = DialogStatus::Opening;
    if (isPlayOpenSound) PlayOpenSound();
    Animate(isPlayOpenAnimation && content ? GetOpenAnimation() : Tween{}, &Dialog::FinishOpening);
}

void Dialog::FinishOpening() {
    Announce(onOpened);
    dialogStatus = DialogStatus::Opened;
}

void Dialog::OnFrame() {
    if (!isCloseByBack || !Input::BackPressed()) return;
    BackKeyClaim& claim = Lasting<BackKeyClaim>();
    if (claim.frame == Time::FrameCount() && claim.dialog && claim.order > shownOrder) return;
    claim.frame = Time::FrameCount();
    claim.dialog = this;
    claim.order = shownOrder;
}

void Dialog::OnLateFrame() {
    BackKeyClaim& claim = Lasting<BackKeyClaim>();
    if (claim.frame != Time::FrameCount() || claim.dialog != this) return;
    claim.dialog = nullptr;
    OnBackClick();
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
