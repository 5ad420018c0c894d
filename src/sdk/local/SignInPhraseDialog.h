#pragma once

#include <string>
#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Text;
class TextInput;

// The stand-in for a social network's login page: it asks for the phrase by which the player's account is found.
class SignInPhraseDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "SignInPhraseDialog";
    static constexpr int kMinPhraseLength = 6;

    Ref<TextInput> phraseInput;
    Ref<Text> hintTxt;
    Ref<Button> btnSignIn, btnCancel, btnClose;

    // Runs once, as the dialog closes. The phrase is empty when the player has cancelled.
    Action<const std::string&> onAnswer;

    void OnCreated() override;
    void OnActivated() override;

private:
    void SignIn();

    std::string phrase;
};
