#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// The battle page's way to the tasks, with a count of the rewards that wait there. Until tasks are unlocked it is
// hidden, and the piece chest beside it has the row to itself.
class TaskButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> bgImg;
    Ref<Node> redPoint;
    Ref<Text> rewardCountText;
    Ref<Node> piecesBox;

    void CheckUnLock();
    void CheckRedPoint();
    void OnTaskUnlock();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    Vec2 piecesBoxHome{};
};
