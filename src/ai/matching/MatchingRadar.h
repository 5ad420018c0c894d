#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;

// The picture of the search: a beam goes round, and other players' dice flash up where it passes.
class MatchingRadar : public Component {
public:
    // It points right when it is not turned.
    Ref<Node> beam;
    std::vector<Ref<Image>> blips;

    void OnFrame() override;

private:
    static void Flash(Image& blip);
};
