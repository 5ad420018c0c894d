/*
 * Gives a tutorial bubble its translated words, and lets it take taps only while it has an action.
 */
#include "lobby/guide/GuideTextDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "lobby/widgets/ButtonExtension.h"

void GuideTextDialog::ShowText() {
    tapTxt->SetText(MultiLanguageUtil::Get(TextId::TapToContinue));
    value = MultiLanguageUtil::Get(key);
    text->SetText(value);
}

void GuideTextDialog::Bind(Action<> onTap) {
    Button& button = node.Require<Button>();
    button.interactable = static_cast<bool>(onTap);
    node.Child(kTapHintChild).SetActive(button.interactable);
    // Comes last, since the move may leave onTap empty and the test above needs it whole.
    ButtonExtension::AddClick(button, std::move(onTap));
}
