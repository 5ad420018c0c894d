/*
 * Shows a pop-up below a card and lends it the card's own picture node, which is moved there and
 * not copied. Show takes the picture and Hide gives it back, so a shown tip must be hidden before
 * it goes to another card; OnClickAt keeps that order. The buttons act on the card in
 * diceDisplayGo, which Hide empties.
 */
#include "lobby/cards/DisPlayDiceTip.h"

#include <utility>

#include "engine/draw/Image.h"
#include "engine/ui/ScrollView.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/collection/MainDialog_View1.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideProgress.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/widgets/ButtonExtension.h"

void DisPlayDiceTip::OnCreated() {
    ButtonExtension::AddClick(*btnInfo, {this, &DisPlayDiceTip::OnShowInfo});
    ButtonExtension::AddClick(*btnUpLv, {this, &DisPlayDiceTip::OnUpLv});
    ButtonExtension::AddClick(*btnUse, {this, &DisPlayDiceTip::OnUse});
}

void DisPlayDiceTip::OnClickAt(DiceDisplayGo& target) {
    const bool wasThere = diceDisplayGo == &target;
    Hide();
    if (!wasThere) Show(target);
}

void DisPlayDiceTip::Show(DiceDisplayGo& target) {
    constexpr float kPictureScale = 0.8f;
    diceDisplayGo = target;
    node.SetWorldPosition(target.node.WorldPosition() - Vec2{0, kDrop}).SetActive(true);
    Node& picture = target.imgDice->node;
    picture.SetParent(*imgBG);
    picture.SetLocalPosition({}).SetScale(kPictureScale);
    // Just one of these two shows, though both lead to the same dialog.
    btnUpLv->node.SetActive(target.canUpLv);
    btnInfo->node.SetActive(!target.canUpLv);
}

void DisPlayDiceTip::Hide() {
    // Emptying the lease here means that a second Hide finds no picture to move.
    if (DiceDisplayGo* card = std::exchange(diceDisplayGo, {})) {
        Node& picture = card->imgDice->node;
        picture.SetParent(card->node);
        picture.SetLocalPosition({}).SetScale(DiceDisplayGo::normalScaleNum);
        picture.SetSiblingIndex(DiceDisplayGo::kPictureIndex);
    }
    node.SetActive(false);
}

void DisPlayDiceTip::OnShowInfo() {
    // The kind must be read before Hide lets go of the card.
    DialogManager::Open<DiceInfoDialog>(1)->Show(diceDisplayGo->Kind());
    Hide();
}

void DisPlayDiceTip::OnUse() {
    MainDialog_View1& page = *MainDialog_View1::Instance;
    // First, because the tutorial's next step points at the card that is being placed.
    page.OnChangeToDragInField(true, diceDisplayGo);
    Hide();
    if (GuideProgress::AdvanceLesson(GuideStep::kUseDie, GuideStep::kPlaceDie, "step_new_normal_220")) {
        page.scrollRect->SetEnabled(true);
    }
}
