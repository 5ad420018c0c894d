#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;

// The two bonuses that the battle page offers for a rewarded video.

// A richer reward for the next duel, on offer again half an hour after it was paid.
class PVPBuffButton : public Component {
public:
    Ref<Button> btnBuff;
    // These two mark the PvP button while the bonus is pending.
    Ref<Image> buffIngImg;
    Ref<Node> extraHint;
    Ref<Image> battleImg;

    void ShowAD();
    void RefreshADBtnStatus();
    void RefreshBattleImage();
    void PVPAdWatchedFlagDidChange();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool isCDDown = false;
};

// One more co-op ticket.
class PVEBuffButton : public Component {
public:
    Ref<Button> btnBuff;

    void ShowAD();

    void OnStarted() override;
};
