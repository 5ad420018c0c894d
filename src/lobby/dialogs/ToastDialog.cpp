/*
 * Shows a message on a plate that slides up to its resting place and closes when the slide ends,
 * so one duration sets both the speed and the lifetime.
 */
#include "lobby/dialogs/ToastDialog.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/text/StringExtension.h"
#include "lobby/dialogs/DialogManager.h"

namespace {

constexpr int kToastLayer = 10;
constexpr Vec2 kToastStart{0, -100};
constexpr Vec2 kToastPadding{0, 20};

}  // namespace

ToastDialog* ToastDialog::ShowToast(std::string_view msg, float duration) {
    auto* toast = DialogManager::Open<ToastDialog>(kToastLayer);
    if (toast) toast->Toast(msg, duration);
    return toast;
}

void ToastDialog::Toast(std::string_view msg, float duration) {
    // An exact comparison: a caller has to pass kRefusal itself to get red.
    bgImg->color = duration == kRefusal ? RED : GRAY;
    txtMsg->SetText(StringExtension::Trim(msg));
    FitToText();
    moveRoot->SetLocalPosition(kToastStart);
    // A slide still running from the last toast would otherwise close the dialog under the new
    // message.
    tweener.Kill();
    // kBrief is -1, so it falls back to DURATION, 0.6 seconds.
    tweener = Tweens::MoveLocalY(*moveRoot, 0, duration > 0 ? duration : DURATION).OnComplete({this, &Dialog::Close});
}

// The plate hugs the message, which wraps only when it is wider than the label.
void ToastDialog::FitToText() {
    moveRoot->SetSize(txtMsg->TextRect().Size() + kToastPadding);
}
