/*
 * Stands in for the die in the player's hand: it copies the die's plate and pips, hides the die
 * and shows it again when the drag ends. The static instance lets dice and their drag handlers
 * reach it, and diceGo tells whether a drag is under way.
 */
#include "battle/board/DiceDragMoveImage.h"

#include "battle/board/BarrelGo.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "engine/draw/Image.h"
#include "lobby/dialogs/DialogRoot.h"

namespace {

// Just above the battle screen's layer.
constexpr int kDragImageOrder = 11;

}  // namespace

void DiceDragMoveImage::OnCreated() {
    instance = this;
    node.sorting = DialogRoot::SortingAt(kDragImageOrder);
}

void DiceDragMoveImage::OnStarted() {
    // Hidden until the first drag, unless one has already begun before this first frame.
    if (!diceGo) node.SetActive(false);
}

void DiceDragMoveImage::OnBeginDrag(DiceGo& dice) {
    // Ends a drag that is still open, or the earlier die would stay invisible and its pattern
    // would not be returned.
    if (diceGo) OnDragEnd();
    diceGo = dice;
    node.SetWorldPosition(dice.node.WorldPosition()).SetActive(true);
    node.alpha = 1;
    dice.host->Select(&dice);
    // Only the alpha changes, so the die keeps its station and its node stays active.
    dice.node.alpha = 0;
    iconBasePlate->sprite = dice.basePlateImg->sprite;
    ChangeBarrel();
}

void DiceDragMoveImage::OnDragEnd() {
    // The field is emptied before the host is told, so IsHolding already answers false during
    // Select. With no die held, only the pattern and the node are put away.
    if (DiceGo* dice = std::exchange(diceGo, nullptr)) {
        if (dice->host) dice->host->Select(nullptr);
        dice->node.alpha = 1;
    }
    barrel.ReturnToPool();
    node.SetActive(false);
}

void DiceDragMoveImage::ChangeBarrel() {
    barrel.ReturnToPool();
    barrel = BarrelGo::Show(*barrelNode, diceGo->diceEnum, diceGo->mergeLv);
}

bool DiceDragMoveImage::IsHolding(const DiceGo& dice) {
    // Also answers on a screen without a drag image, so any die can call Release while it is
    // recycled.
    return instance && instance->HeldDice() == &dice;
}

void DiceDragMoveImage::Release(const DiceGo& dice) {
    if (IsHolding(dice)) instance->OnDragEnd();
}
