#include "lobby/cards/DisPlayDiceDragMove.h"

#include "app/records/PlayerData.h"
#include "engine/ui/Input.h"
#include "framework/events/EventManager.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/guide/GuideStep.h"

void DisPlayDiceDragMove::OnCreated() {
    dragedDice = node.Require<DiceDisplayGo>();
}

void DisPlayDiceDragMove::OnBeginDrag(const PointerEvent& event) {
    dragedDice->SetProgress(false);
    dragOffset = event.pressPosition - node.CanvasPosition();
}

void DisPlayDiceDragMove::OnDrag(const PointerEvent& event) {
    node.SetCanvasPosition(event.position - dragOffset);
}

void DisPlayDiceDragMove::OnEndDrag(const PointerEvent& event) {
    desDice = CardAt(event.position);
    const bool isTutored = PlayerData::counterInfo().GuideStepID == GuideStep::kPlaceDie;
    const bool isAccepted = desDice && (!isTutored || desDice->Kind() == DiceEnum::DICE_WIND);
    if (!isAccepted) return SnapBack();
    EventManager::InvokeEvent<DisPlayDiceDragMove&>(EventID::DISPLAYDICE_DRAGEND, *this);
}

DiceDisplayGo* DisPlayDiceDragMove::CardAt(Vec2 point) const {
    for (const Node* hit : Input::HitTest(point)) {
        if (hit != &node && hit->tag == DiceDisplayGo::kTag) return hit->Get<DiceDisplayGo>();
    }
    return nullptr;
}

void DisPlayDiceDragMove::SnapBack() {
    if (dragedDice->isRecycled) return;
    node.SetLocalPosition({});
    dragedDice->SetProgress(true);
}
