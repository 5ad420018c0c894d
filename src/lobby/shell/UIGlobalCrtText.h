#pragma once

#include "engine/scene/Component.h"

class Text;

// Shows the critical damage that the levels of all the player's dice add up to.
class UIGlobalCrtText : public Component {
public:
    Ref<Text> globalCrtText;

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Refresh();
};
