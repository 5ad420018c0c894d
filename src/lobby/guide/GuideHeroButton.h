#pragma once

#include "engine/scene/Component.h"

class Text;

// The count of new dice, on the tab that the tutorial asks the player to open.
class GuideHeroButton : public Component {
public:
    Ref<Text> newTxt;

    void OnActivated() override;
};
