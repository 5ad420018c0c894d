/*
 * Takes the sign-in phrase and gives it to whoever opened the dialog. The button and the input's
 * submit both lead to SignIn, which stores a long enough phrase and closes. The answer goes out
 * from the close handler, so a cancel sends the phrase still empty.
 */
#include "sdk/local/SignInPhraseDialog.h"

#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextInput.h"
#include "framework/text/StringExtension.h"
#include "kit/Theme.h"
#include "lobby/widgets/ButtonExtension.h"

void SignInPhraseDialog::OnCreated() {
    BaseDialog::OnCreated();
    ButtonExtension::AddClick(*btnSignIn, {this, &SignInPhraseDialog::SignIn});
    ButtonExtension::AddClick(*btnCancel, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnClose, {this, &Dialog::Close});
    phraseInput->onSubmit.Add({this, [this](const std::string&) { SignIn(); }});
}

void SignInPhraseDialog::OnActivated() {
    OnOpen({&*phraseInput, &TextInput::Focus});
    OnClose(Action<>{this, [this] { onAnswer(phrase); }});
    BaseDialog::OnActivated();
}

void SignInPhraseDialog::SignIn() {
    // A click and a submit may both come; once the first has begun the closing, the second must
    // not change the phrase.
    if (Status() != DialogStatus::Opened) return;
    const std::string_view typed = StringExtension::Trim(phraseInput->Value());
    // The length is taken after trimming, so four letters among spaces count as 4 and are refused.
    if (StringExtension::Length(typed) >= kMinPhraseLength) {
        phrase = typed;
        return Close();
    }
    hintTxt->color = kit::kRose;
    // A punch still under way is stopped and the scale put back to 1, or quick repeated refusals
    // would start from a stretched size.
    Tweens::Kill(hintTxt->node);
    Tweens::PunchScale(hintTxt->node.SetScale(1), {0.12f, 0.12f}, 0.3f);
    phraseInput->Focus();
}
