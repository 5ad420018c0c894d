#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

class Button;

// A switch that a tap turns on or off.
class SettingSwitchBtn : public Component {
public:
    Ref<Button> switchBtn;
    Ref<Node> onImg, offImg;

    void Init(bool startsOn, Action<bool> onChange);
    void CheckState();

private:
    void Flip();

    bool isOn = false;
    Action<bool> onSwitchChange;
};
