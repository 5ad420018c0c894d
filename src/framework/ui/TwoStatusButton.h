#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Button;

// Sits beside a button and flips its face, on every click, between the one it was built with and `inactiveSprite`.
class TwoStatusButton : public Component {
public:
    bool isActive = true;
    Sprite inactiveSprite;

    void OnCreated() override;

private:
    void Flip();

    Sprite activeSprite;
    Ref<Button> button;
};
