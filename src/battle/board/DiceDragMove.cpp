/*
 * Turns a drag on a die into moves of the shared drag image and, on release, into a merge with the
 * die under the finger. The die itself stays on its station throughout. Each step after the first
 * asks IsHeld, because the drag can end while the finger is still down, for instance when the die
 * goes back to its pool.
 */
#include "battle/board/DiceDragMove.h"

#include "battle/board/DiceDragMoveImage.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "engine/ui/Input.h"

void DiceDragMove::OnCreated() {
    diceGo = node.Require<DiceGo>();
}

bool DiceDragMove::TakesDrag(const PointerEvent&) const {
    return diceGo->host && diceGo->host->isMe && !diceGo->isSlient;
}

void DiceDragMove::OnBeginDrag(const PointerEvent& event) {
    // Comes first because it puts the image on the die, and the offset below is measured from
    // there. With the press at x 3.2 and the image at 3.0 the offset is 0.2, so a finger at 5.2
    // later puts the image at 5.0.
    DiceDragMoveImage::instance->OnBeginDrag(*diceGo);
    // Measured from the press, so that the die stays under the finger however far the first move went.
    dragOffset = event.pressPosition / kCanvasUnitsPerWorldUnit - MoveTarget().WorldPosition();
}

void DiceDragMove::OnDrag(const PointerEvent& event) {
    if (IsHeld()) MoveTarget().SetWorldPosition(event.WorldPosition() - dragOffset);
}

void DiceDragMove::OnEndDrag(const PointerEvent& event) {
    if (!IsHeld()) return;
    // A merge may recycle this die, which already ends the drag; the OnDragEnd that follows then
    // finds no die to restore.
    if (DiceGo* target = DiceUnder(event.position)) diceGo->host->DoMerge(*diceGo, *target);
    DiceDragMoveImage::instance->OnDragEnd();
}

void DiceDragMove::OnCancelDrag() {
    DiceDragMoveImage::Release(*diceGo);
}

Node& DiceDragMove::MoveTarget() {
    return DiceDragMoveImage::instance->node;
}

bool DiceDragMove::IsHeld() const {
    return DiceDragMoveImage::IsHolding(*diceGo);
}

DiceGo* DiceDragMove::DiceUnder(Vec2 point) const {
    for (Node* hit : Input::HitTest(point)) {
        // The dragged die is unseen but still on its station, so it has to be passed over or it
        // could be its own target.
        if (hit != &node && hit->tag == DiceGo::kTag) return hit->Get<DiceGo>();
    }
    return nullptr;
}
