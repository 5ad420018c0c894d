/*
 * Links the player's account to a Facebook login through a chain of callbacks. Begin logs in and
 * asks the server to bind the login. A free login is recorded at once, while one that has an older
 * account opens CoverHintDialog, whose confirmation calls SwitchTo. Both ways end in RecordLink,
 * and a spinner covers each wait, so every outcome has to close it.
 */
#include "lobby/settings/AccountLink.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/settings/CoverHintDialog.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/ServerModule.h"
#include "services/server/UserProgressTools.h"
#include "services/social/FBUtil.h"

namespace AccountLink {

namespace {

// The spinner's layer is above the question's, as a switch starts while the question is still
// open.
constexpr int kQuestionLayer = 1, kSpinnerLayer = 3;

void ShowSpinner() {
    DialogManager::Open<Loading2Dialog>(kSpinnerLayer)->ShowLoadingImage(true);
}

void Fail(TextId reason) {
    DialogManager::Close<Loading2Dialog>();
    ToastDialog::ShowToast(MultiLanguageUtil::Get(reason), ToastDialog::kLong);
}

// The records change before the event goes out, because listeners read them: SettingDialog redraws
// itself from IsFacebookLogin.
void RecordLink(const std::string& facebookID) {
    PlayerData::serverInfo().facebookID = facebookID;
    PlayerData::counterInfo().IsFacebookLogin = true;
    TaskModule::Instance().OnTaskProcess(TaskType::LinkAccount);
    PlayerData::serverInfo().Save();
    PlayerData::counterInfo().Save();
    PlayerData::taskInfo().Save();
    EventManager::InvokeEvent(EventID::FACEBOOK_LOGIN_STATUS_CHANGE);
}

void OnBindAnswer(const std::string& facebookID, const BindFacebookResult& answer) {
    DialogManager::Close<Loading2Dialog>();
    if (answer.has_old) {
        // Nothing is recorded yet, so declining the question leaves this device's account
        // unlinked.
        return DialogManager::Open<CoverHintDialog>(kQuestionLayer)->SetData(answer.old.value(), facebookID);
    }
    RecordLink(facebookID);
    AnalyticsUtil::LogForPlayer("Link_AccountFirst");
    UserProgressTools::SaveProgress(true);
}

void OnLogin(bool isLoggedIn, const FBUserInfo& user) {
    if (!isLoggedIn) return Fail(TextId::SignInFailed);
    // The id is copied into the callback, because `user` is only borrowed and the answer comes
    // later.
    ServerModule::Instance().BindFacebook(
        user.id, {kUnowned, [id = user.id](const BindFacebookResult& answer) { OnBindAnswer(id, answer); }});
}

}  // namespace

void Begin() {
    ShowSpinner();
    FBUtil::Login(OnLogin);
}

void SwitchTo(int64_t userId, const std::string& facebookID, Action<> onSwitched) {
    ShowSpinner();
    const auto onAnswer = [facebookID, onSwitched](AccountSwitch outcome) {
        // What went wrong has been told.
        if (outcome != AccountSwitch::Made) return DialogManager::Close<Loading2Dialog>();
        RecordLink(facebookID);
        DialogManager::Close<Loading2Dialog>();
        onSwitched();
    };
    ServerModule::Instance().CoverUserInfo(facebookID, userId, {kUnowned, onAnswer});
}

}  // namespace AccountLink
