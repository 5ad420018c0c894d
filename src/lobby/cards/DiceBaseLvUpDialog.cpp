/*
 * Fills the dialog with a die's picture, name and two levels, saves the progress when the dialog
 * starts, and closes it on OK.
 */
#include "lobby/cards/DiceBaseLvUpDialog.h"

#include "app/dice/DiceModule.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/cards/RarityLook.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/server/UserProgressTools.h"

void DiceBaseLvUpDialog::OnStarted() {
    UserProgressTools::SaveProgress(false);
    ButtonExtension::AddClick(*okBtn, {this, &Dialog::Close});
}

// Both levels come from the caller and are shown as given; the die itself isn't changed here.
void DiceBaseLvUpDialog::Show(DiceEnum diceEnum, int fromBaseLv, int toBaseLv) {
    diceDisplayView->sprite = DiceModule::Instance().GetCardSpriteOfDice(diceEnum);
    RarityLook::ShowName(*nameTxt, diceEnum);
    baseLvOldTxt->SetText(std::to_string(fromBaseLv));
    baseLvNewTxt->SetText(std::to_string(toBaseLv));
}
