#pragma once

#include "engine/scene/Component.h"

class Button;

// Starts a practice battle, without matching. It appears once the player has a few battles behind them.
class TrainButton : public Component {
public:
    Ref<Button> trainBtn;

    static bool IsUnlocked();
    void RefreshTrain();

    void OnStarted() override;
    void OnDestroyed() override;
};
