#include "framework/ui/TwoStatusButton.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

void TwoStatusButton::OnCreated() {
    button = node.Require<Button>();
    if (!button->image) button->image = node.Require<Image>();
    activeSprite = button->image->sprite;
    button->onClick.Add({this, &TwoStatusButton::Flip});
}

void TwoStatusButton::Flip() {
    isActive = !isActive;
    button->image->sprite = isActive ? activeSprite : inactiveSprite;
}
