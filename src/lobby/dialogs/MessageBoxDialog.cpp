/*
 * Fills one box again and again, and leads its OK and Cancel buttons and its timer to a single
 * answer. ShowMessage comes first, since it resets what the last message left behind; the setters
 * then chain on the reference it returns. An answer runs the matching callback and closes the box.
 */
#include "lobby/dialogs/MessageBoxDialog.h"

#include "app/timers/TimerManager.h"
#include "engine/draw/Text.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

constexpr std::string_view kAutoCloseTimer = "MessageBoxDialog_AutoClose";

}  // namespace

MessageBoxDialog& MessageBoxDialog::ShowMessage(std::string_view msg, BtnType type, float /*duration*/,
                                                bool isCloseButtonShow) {
    ++messagesShown;
    okCallBack = cancleCallBack = nullptr;
    // The timer is known by name, and one left from the last message would answer this one.
    TimerManager::Stop(kAutoCloseTimer);

    txtMsg->SetText(msg);
    btnType = type;
    btnClose->node.SetActive(isCloseButtonShow);
    btnOk->node.SetActive(type == BtnType::OK || type == BtnType::OKCANCEL);
    btnCancel->node.SetActive(type == BtnType::CANCEL || type == BtnType::OKCANCEL);
    ButtonExtension::AddClick(*btnOk, {this, [this] { Answer(true); }});
    ButtonExtension::AddClick(*btnCancel, {this, [this] { Answer(false); }});
    // Goes straight to Close, so neither callback runs.
    ButtonExtension::AddClick(*btnClose, {this, &Dialog::Close});
    return *this;
}

MessageBoxDialog& MessageBoxDialog::SetTitle(std::string_view title) {
    txtTitle->SetText(title);
    return *this;
}

MessageBoxDialog& MessageBoxDialog::SetOkBtn(std::string_view label) {
    txtOk->SetText(label);
    return *this;
}

MessageBoxDialog& MessageBoxDialog::SetCancelBtn(std::string_view label) {
    txtCancel->SetText(label);
    return *this;
}

MessageBoxDialog& MessageBoxDialog::SetOkCallBack(Action<> callback) {
    okCallBack = std::move(callback);
    return *this;
}

MessageBoxDialog& MessageBoxDialog::SetCancleCallBack(Action<> callback) {
    cancleCallBack = std::move(callback);
    return *this;
}

MessageBoxDialog& MessageBoxDialog::SetAutoClose(float duration, bool defaultIsOk) {
    // A box that is still opening takes no answer.
    constexpr float kSoonest = kOpenSeconds + 0.1f;
    // A duration of 0 is raised to kSoonest; fired any earlier, the answer would be dropped by the
    // status check in Answer.
    TimerManager::Start(kAutoCloseTimer, {this, [=, this] { Answer(defaultIsOk); }}, std::max(duration, kSoonest));
    return *this;
}

void MessageBoxDialog::Answer(bool isOk) {
    if (Status() != DialogStatus::Opened) return;
    // Taken before the callback: if it was 3 and is 4 afterwards, the box stays open.
    const int answered = messagesShown;
    (isOk ? okCallBack : cancleCallBack)();
    // The callback may have put a new message in the box, which the player has yet to read.
    if (messagesShown == answered) Close();
}
