/*
 * Runs the corner button's panel and the red dots that tell of a waiting sign-in reward. The dots
 * are worked out anew from the counters in PlayerData at start, on two events and when the sign-in
 * dialog closes, so no state of their own has to be kept in step. A delayed check at start and the
 * OPEN_SIGN_DIALOG event can bring the dialog up without a tap.
 */
#include "lobby/shell/URSettingButton.h"

#include <utility>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/LoginRewardBean.h"
#include "app/records/PlayerData.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

// OnStarted and OnDestroyed both walk this table, so a row added here is subscribed and removed
// alike.
constexpr std::pair<EventID, void (URSettingButton::*)()> kMenuButtonListeners[] = {
    {EventID::ON_DAY_REFRESH, &URSettingButton::CheckSigninRedPoint},
    {EventID::ON_PROGRESS_COVER, &URSettingButton::CheckSigninRedPoint},
    {EventID::OPEN_SIGN_DIALOG, &URSettingButton::WaitCheckSigninReward}};

// signinDays must still be below the number of reward rows: with 7 rows, 6 days qualify and 7 do
// not.
bool IsSigninRewardWaiting() {
    const CounterInfo& counters = PlayerData::counterInfo();
    return !counters.todaySignined && counters.signinDays < ConfigHelper::GetConfigCount<LoginRewardBean>();
}

}  // namespace

void URSettingButton::CheckSigninRedPoint() {
    for (Node* dot : signinRedPoints) dot->SetActive(IsSigninRewardWaiting());
}

void URSettingButton::WaitCheckSigninReward() {
    if (PlayerData::counterInfo().IsGuideFinish() && IsSigninRewardWaiting()) OpenSignin();
}

void URSettingButton::OnStarted() {
    using ButtonExtension::AddClick;
    constexpr float kSigninDelay = 0.3f;
    urSettingPanel->SetActive(false);
    AddClick(node.Require<Button>(), {this, [this] { urSettingPanel->SetActive(!urSettingPanel->IsActiveSelf()); }});
    AddClick(*urSettingCloseBtn, {this, [this] { urSettingPanel->SetActive(false); }});
    AddClick(*signinBtn, {this, &URSettingButton::OpenSignin});
    AddClick(*settingBtn, [] { DialogManager::Open("SettingDialog", 1); });
    AddClick(*playBtn, [] { DialogManager::Open("HowToPlayDialog", 2); });

    CheckSigninRedPoint();
    for (const auto& [event, method] : kMenuButtonListeners) EventManager::AddEvent(event, this, method);
    Delay(*this, kSigninDelay).Do({this, &URSettingButton::WaitCheckSigninReward}).Execute();
}

void URSettingButton::OnDestroyed() {
    for (const auto& [event, method] : kMenuButtonListeners) EventManager::RemoveEvent(event, this, method);
}

void URSettingButton::OpenSignin() {
    // With no dialog returned there is nothing to hook. Otherwise the dots are checked again on
    // closing, as the reward may have been taken.
    if (Dialog* signin = DialogManager::Open("SigninDialog", 2)) {
        signin->OnClose(Action<>(this, &URSettingButton::CheckSigninRedPoint));
    }
}
