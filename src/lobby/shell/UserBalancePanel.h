#pragma once

#include "engine/scene/Component.h"

class Text;

// The player's gold and diamonds, on a dialog that covers the top bar.
class UserBalancePanel : public Component {
public:
    Ref<Text> goldTxt, diamondTxt;

    void RefreshGoldInfo();
    void RefreshDiamondInfo();

    void OnStarted() override;
    void OnDestroyed() override;
};
