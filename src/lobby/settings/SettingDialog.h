#pragma once

#include <future>
#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Image;
class SettingSwitchBtn;
class Text;

// Music and sound, the account and its link to a social login, and the way to the game's web pages.
class SettingDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "SettingDialog";

    Ref<Button> closeBtn, facebookBtn, privacyPolicyBtn, termsServiceBtn, chestDetailsBtn;
    Ref<SettingSwitchBtn> musicBtn, soundBtn;
    Ref<Text> playerIdText, facebookText, linkNoteText;
    Ref<Image> imgFacebook;
    Ref<Node> loginFlag;

    void RefreshFacebookLoginStatus();
    void OnFacebookBtnClick();
    void TryLoginFacebook();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    // Hands one of the game's pages to the browser, and tells the player when none could show it.
    void OpenPage(const std::string& url);
    Routine ToastIfNotShown(std::shared_future<bool> isShown);
};
