/*
 * Checks a new name, has the server accept it and then books the change on this device. Confirm
 * turns a bad name down with a toast or sends it off behind a spinner. An accepted name reaches
 * DoChange, which takes the price unless the change is free, saves the records, raises the events
 * and puts a notice in the dialog's place. The count of changes decides what is free, so it may
 * only go up after the price is settled.
 */
#include "lobby/settings/ChangeNameDialog.h"

#include <optional>
#include <utility>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/util/NameUtils.h"
#include "engine/core/Math.h"
#include "engine/ui/TextInput.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/ServerModule.h"
#include "services/server/UserProgressTools.h"

namespace {

constexpr int kRenameNoticeLayer = 1, kRenameSpinnerLayer = 2;

// The blanks that keyboards type: the space, the no-break spaces and the ideographic one.
std::string_view WithoutOuterBlanks(std::string_view name) {
    // A blank can take several bytes in UTF-8, so whole strings are compared. Each call strips one
    // blank from one end: an ideographic space, "Ann" and a no-break space need two further calls
    // to leave "Ann". The result points into the caller's text and must not outlive it.
    for (const std::string_view blank : {" ", "\u00A0", "\u202F", "\u3000"}) {
        if (name.starts_with(blank)) return WithoutOuterBlanks(name.substr(blank.size()));
        if (name.ends_with(blank)) return WithoutOuterBlanks(name.substr(0, name.size() - blank.size()));
    }
    return name;
}

// Returns the first objection that applies, or nothing if the name may be sent. The price comes
// last, so faults in the name are reported before a lack of diamonds. Exactly kPrice diamonds are
// enough.
std::optional<TextId> ObjectionTo(std::string_view typed) {
    const std::string_view name = WithoutOuterBlanks(typed);
    if (typed.find(' ') != std::string_view::npos) return TextId::NameHasSpace;
    if (name.empty()) return TextId::NameIsEmpty;
    if (NameUtils::Instance().ContainBadWord(name)) return TextId::NameNotAllowed;
    if (NameUtils::IsAllNumber(name)) return TextId::NameIsAllDigits;
    if (!ChangeNameDialog::IsFree() && PlayerData::userInfo().Diamond < ChangeNameDialog::kPrice) {
        return TextId::NotEnoughDiamonds;
    }
    return std::nullopt;
}

void OnRenameAnswer(const std::string& name, bool isAccepted) {
    DialogManager::Close<Loading2Dialog>();
    if (isAccepted) return ChangeNameDialog::DoChange(name);
    ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::ServerUnreachable), ToastDialog::kLong);
}

// True only the first time.
bool LeadOnToSignin() {
    // The exchange sets the flag and hands back its old value in one step, so a second caller
    // already finds it set.
    if (std::exchange(PlayerData::counterInfo().isFreeChangeNameShow, true)) return false;
    EventManager::InvokeEvent(EventID::OPEN_SIGN_DIALOG);
    return true;
}

}  // namespace

bool ChangeNameDialog::IsFree() {
    // DoChange alone raises the count here, so a refused or unanswered request does not use up the
    // free change.
    return PlayerData::counterInfo().changeNameCount == 0;
}

void ChangeNameDialog::OnStarted() {
    UserProgressTools::SaveProgress(false);
    ButtonExtension::AddClick(*btnClose, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnConfirm, {this, &ChangeNameDialog::Confirm});
    ButtonExtension::AddClick(*btnRandom, {this, &ChangeNameDialog::RandomName});
    free->SetActive(IsFree());
    charge->SetActive(!IsFree());
    if (IsFree()) AnalyticsUtil::Log("step_new_normal_340");
}

void ChangeNameDialog::OnDeactivated() {
    // A dialog that goes down with the game leads nowhere.
    const bool wasClosed = Status() == DialogStatus::Closing || Status() == DialogStatus::Closed;
    // The status was read before this call, so nothing that the base class does can alter the
    // answer.
    BaseDialog::OnDeactivated();
    if (wasClosed && LeadOnToSignin()) AnalyticsUtil::Log("step_new_normal_351");
}

void ChangeNameDialog::RandomName() {
    inputField->SetValue(NameUtils::Instance().GetRandomName());
}

void ChangeNameDialog::Confirm() {
    // Clicks that arrive while the dialog is still opening or already closing are ignored.
    if (Status() != DialogStatus::Opened) return;
    if (const auto objection = ObjectionTo(inputField->Value())) {
        ToastDialog::ShowToast(MultiLanguageUtil::Get(*objection));
        return;
    }
    // The trimmed view only borrows its text, while the callback needs the name after this method
    // has returned, hence the copy.
    const std::string name(WithoutOuterBlanks(inputField->Value()));
    DialogManager::Open<Loading2Dialog>(kRenameSpinnerLayer)->ShowLoadingImage(true);
    ServerModule::Instance().ChangeName(name, {kUnowned, [name](bool ok) { OnRenameAnswer(name, ok); }});
}

void ChangeNameDialog::DoChange(const std::string& name) {
    CounterInfo& counters = PlayerData::counterInfo();
    counters.isFreeChangeNameClick = true;
    EventManager::InvokeEvent(EventID::ON_FREE_CHANGE_CLICK);

    // This must be asked before the count goes up below, or the first change would be charged for.
    if (IsFree()) {
        AnalyticsUtil::Log("User_FirstChangeName",
                           {{"player_id", PlayerData::serverInfo().userId}, {"player_nickname", name}});
        AnalyticsUtil::Log("step_new_normal_350");
    } else {
        PlayerData::userInfo().ConsumeDiamond(kPrice, DiamondChangeReasonEnum::ChangeName);
    }
    PlayerData::accountInfo().nickname = name;
    // The count stops at its limit. Wrapping round could bring it back to 0 and make a change free
    // again.
    counters.changeNameCount = AddSaturated(counters.changeNameCount, 1);
    PlayerData::accountInfo().Save();
    PlayerData::userInfo().Save();
    counters.Save();
    EventManager::InvokeEvent(EventID::CHANGE_NAME);

    DialogManager::Open<MessageBoxDialog>(kRenameNoticeLayer)
        ->ShowMessage(MultiLanguageUtil::Get(TextId::NameChanged), MessageBoxDialog::BtnType::OK, 0, false)
        .SetOkCallBack([] { LeadOnToSignin(); });
    // Closing this dialog and pressing OK on the notice both lead on to the sign-in. Whichever
    // comes first opens it, and the flag in LeadOnToSignin holds back the other.
    DialogManager::Close<ChangeNameDialog>();
}
