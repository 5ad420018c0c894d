#pragma once

#include "engine/scene/Component.h"
#include "framework/pools/Lease.h"

class Button;
class DiceDisplayGo;

// The pop-up over a tapped card of the collection. It borrows the card's picture, and offers to look at the die, to
// upgrade it or to put it into the deck.
class DisPlayDiceTip : public Component {
public:
    // How far the tip hangs below its card, in world units.
    static constexpr float kDrop = 0.3f;

    // Holds the picture.
    Ref<Node> imgBG;
    Ref<Button> btnInfo, btnUpLv, btnUse;
    Lease<DiceDisplayGo> diceDisplayGo;

    // Shows the tip for the card, or hides it if that is where it is.
    void OnClickAt(DiceDisplayGo& target);
    void Show(DiceDisplayGo& target);
    void Hide();

    void OnShowInfo();
    void OnUpLv() { OnShowInfo(); }
    void OnUse();

    void OnCreated() override;
};
