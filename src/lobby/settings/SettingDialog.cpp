/*
 * Wires up the settings page: the switches write to the player's settings, three buttons open web
 * pages and the Facebook button starts AccountLink. The outcome of a link comes back through an
 * event and not a callback, and RefreshFacebookLoginStatus then redraws the account part from the
 * records. The listener added in OnStarted is removed in OnDestroyed.
 */
#include "lobby/settings/SettingDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/system/Browser.h"
#include "engine/system/ThreadPool.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/settings/AccountLink.h"
#include "lobby/settings/SettingSwitchBtn.h"
#include "lobby/widgets/ButtonExtension.h"
#include "settings/Settings.h"

void SettingDialog::OnStarted() {
    const SettingInfo& settings = PlayerData::settingInfo();
    musicBtn->Init(settings.IsMusicOn(), [](bool isOn) { PlayerData::settingInfo().SetIsMusicOn(isOn); });
    soundBtn->Init(settings.IsSoundOn(), [](bool isOn) { PlayerData::settingInfo().SetIsSoundOn(isOn); });

    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
    ButtonExtension::AddClick(*facebookBtn, {this, &SettingDialog::OnFacebookBtnClick});
    // The click handlers keep this reference long after the method has returned, so it must go on
    // naming the lasting settings. A local copy would be gone by the first click.
    const auto& pages = Settings::Get().webPages;
    ButtonExtension::AddClick(*privacyPolicyBtn, {this, [this, &pages] { OpenPage(pages.privacyPolicy); }});
    ButtonExtension::AddClick(*termsServiceBtn, {this, [this, &pages] { OpenPage(pages.termsOfService); }});
    ButtonExtension::AddClick(*chestDetailsBtn, {this, [this, &pages] { OpenPage(pages.chestDetails); }});

    // The event reports only later changes, so the present state has to be drawn once here.
    RefreshFacebookLoginStatus();
    EventManager::AddEvent(EventID::FACEBOOK_LOGIN_STATUS_CHANGE, this, &SettingDialog::RefreshFacebookLoginStatus);
}

void SettingDialog::OnDestroyed() {
    // The arguments must match those of AddEvent, so that no event reaches a destroyed dialog.
    EventManager::RemoveEvent(EventID::FACEBOOK_LOGIN_STATUS_CHANGE, this, &SettingDialog::RefreshFacebookLoginStatus);
    BaseDialog::OnDestroyed();
}

void SettingDialog::RefreshFacebookLoginStatus() {
    const bool isLinked = PlayerData::counterInfo().IsFacebookLogin;
    imgFacebook->sprite = TPAtlasManager::GetSprite("MainUIAtlas", isLinked ? "btn17" : "btn16");
    facebookText->SetText(MultiLanguageUtil::Get(isLinked ? TextId::AccountLinked : TextId::LinkAccount));
    linkNoteText->SetText(MultiLanguageUtil::Get(isLinked ? TextId::AccountLinkedNote : TextId::LinkAccountNote));
    playerIdText->SetText(std::to_string(PlayerData::serverInfo().userId));
    loginFlag->SetActive(isLinked);
}

void SettingDialog::OnFacebookBtnClick() {
    // Once the account is linked, a click does nothing.
    if (!PlayerData::counterInfo().IsFacebookLogin) TryLoginFacebook();
}

void SettingDialog::TryLoginFacebook() {
    AccountLink::Begin();
}

void SettingDialog::OpenPage(const std::string& url) {
    StartRoutine(ToastIfNotShown(Browser::Open(url)));
}

Routine SettingDialog::ToastIfNotShown(std::shared_future<bool> isShown) {
    // The future is taken by value, so the routine holds its own share of the result while it
    // waits. After the wait, get() returns without blocking the game.
    co_await WaitFor(isShown);
    if (!isShown.get()) ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::NoBrowser), ToastDialog::kLong);
}
