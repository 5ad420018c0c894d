/*
 * Presents one die that was received, on a pooled card with its name, until the button closes the
 * dialog. Both overloads pop a card and pass it to Present, which fills it and keeps the lease;
 * the card goes back when the dialog is destroyed.
 */
#include "lobby/cards/RewardDiceDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "engine/core/EnumNames.h"
#include "engine/draw/Text.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/widgets/ButtonExtension.h"

void RewardDiceDialog::OnStarted() {
    ButtonExtension::AddClick(*singleOkBtn, {this, &Dialog::Close});
}

void RewardDiceDialog::OnDestroyed() {
    shownCard.ReturnToPool();
    BaseDialog::OnDestroyed();
}

void RewardDiceDialog::RewardSingleDice(DiceEnum diceEnum) {
    Present(DiceDisplayGo::Pop(DiceDisplayGo::kTypeName), diceEnum);
}

void RewardDiceDialog::RewardSingleDice(DiceEnum diceEnum, int dicePiecesCount) {
    DiceDisplayGo& card = DiceDisplayGo::Pop(DiceDisplayGo::kTypeName);
    card.isOpen = true;
    card.getNumber = dicePiecesCount;
    Present(card, diceEnum);
}

void RewardDiceDialog::Present(DiceDisplayGo& card, DiceEnum diceEnum) {
    // A further reward may come while a card is shown, so that one goes back before its lease is
    // overwritten.
    shownCard.ReturnToPool();
    shownCard = card;
    singleDiceNameText->SetText(MultiLanguageUtil::Get(ToInt(diceEnum)));
    card.showBG = true;
    card.SetDisPlayDice(*singleDiceDisplayNode, PlayerData::diceBagInfo().itemsHave.at(diceEnum),
                        DiceDisPlayEnum::Piece);
}
