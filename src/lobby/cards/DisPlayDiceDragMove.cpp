/*
 * Carries a card along with the pointer and, on release, looks for another card beneath it. An
 * accepted drop is announced as DISPLAYDICE_DRAGEND with this component as the argument, so a
 * listener can read both cards from it. A refused drop and a cancelled drag both end in SnapBack,
 * which returns the card to its parent's origin.
 */
#include "lobby/cards/DisPlayDiceDragMove.h"

#include "app/records/PlayerData.h"
#include "engine/ui/Input.h"
#include "framework/events/EventManager.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideStep.h"

namespace {

// The guide lights the place where the Wind die starts out, even if the player has moved that since.
bool IsTaughtTarget(const DiceDisplayGo& card) {
    return card.Kind() == DiceEnum::DICE_WIND || card.node.SiblingIndex() == GuideDialog::kTaughtSlot;
}

}  // namespace

void DisPlayDiceDragMove::OnCreated() {
    dragedDice = node.Require<DiceDisplayGo>();
}

void DisPlayDiceDragMove::OnBeginDrag(const PointerEvent& event) {
    dragedDice->SetProgress(false);
    // Keeps the distance from the card's origin to the press, so that the first move doesn't make
    // the card jump to centre itself on the pointer.
    dragOffset = event.pressPosition - node.CanvasPosition();
}

void DisPlayDiceDragMove::OnDrag(const PointerEvent& event) {
    node.SetCanvasPosition(event.position - dragOffset);
}

void DisPlayDiceDragMove::OnEndDrag(const PointerEvent& event) {
    desDice = CardAt(event.position);
    const bool isTutored = PlayerData::counterInfo().GuideStepID == GuideStep::kPlaceDie;
    const bool isAccepted = desDice && (!isTutored || IsTaughtTarget(*desDice));
    if (!isAccepted) return SnapBack();
    EventManager::InvokeEvent<DisPlayDiceDragMove&>(EventID::DISPLAYDICE_DRAGEND, *this);
}

DiceDisplayGo* DisPlayDiceDragMove::CardAt(Vec2 point) const {
    for (const Node* hit : Input::HitTest(point)) {
        // The carried card lies under the pointer too, so it has to be passed over.
        if (hit != &node && hit->tag == DiceDisplayGo::kTag) return hit->Get<DiceDisplayGo>();
    }
    return nullptr;
}

void DisPlayDiceDragMove::SnapBack() {
    if (dragedDice->isRecycled) return;
    node.SetLocalPosition({});
    dragedDice->SetProgress(true);
}
