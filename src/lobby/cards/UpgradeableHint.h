#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// The badge on the collection's tab. It counts the new dice or, when there are none, those that can be upgraded.
class UpgradeableHint : public Component {
public:
    Ref<Image> imgHint;
    Ref<Text> txtNum;

    void SwitchShowStatus();

    void OnCreated() override;
    void OnDestroyed() override;
};
