#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/Lease.h"

class BarrelGo;
class DiceGo;
class Image;

// The likeness of a die that follows the finger, while the die itself waits unseen on its station. A battle screen has
// one.
class DiceDragMoveImage : public Component {
public:
    static inline Ref<DiceDragMoveImage> instance;

    Ref<Image> iconBasePlate;
    Ref<Node> barrelNode;

    void OnCreated() override;
    void OnStarted() override;

    // The die that is being dragged, or null.
    DiceGo* HeldDice() const { return diceGo; }
    void OnBeginDrag(DiceGo& dice);
    void OnDragEnd();
    void ChangeBarrel();

    static bool IsHolding(const DiceGo& dice);
    // Ends the drag if it is this die's.
    static void Release(const DiceGo& dice);

private:
    Ref<DiceGo> diceGo;
    Lease<BarrelGo> barrel;
};
