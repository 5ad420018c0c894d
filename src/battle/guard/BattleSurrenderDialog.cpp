#include "battle/guard/BattleSurrenderDialog.h"

#include "battle/core/BattleModule.h"
#include "lobby/widgets/ButtonExtension.h"

void BattleSurrenderDialog::OnCreated() {
    BaseDialog::OnCreated();
    ButtonExtension::AddClick(*closeBtn, {this, &BattleSurrenderDialog::Close});
    ButtonExtension::AddClick(*okBtn, {this, &BattleSurrenderDialog::Confirm});
}

void BattleSurrenderDialog::OnFrame() {
    BaseDialog::OnFrame();
    // The battle may end while the question is still opening, or by the player's absence.
    const BattleBase* battle = BattleModule::Current();
    if (!battle || !battle->data->IsUnderWay()) Close();
}

void BattleSurrenderDialog::Confirm() {
    okAction();
    Close();
}
