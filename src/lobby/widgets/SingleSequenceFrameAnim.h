#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

// Shows a run of sprites once on its node's image, and comes to rest on the first.
class SingleSequenceFrameAnim : public Component {
public:
    std::vector<Sprite> Source;
    // Frames a second.
    float mFrame = 12;
    bool playingAnim = true;

    void PlayOrStop(bool play) { playingAnim = play; }
    void GODestroy();

    void OnFixedTick() override;

private:
    float mCurTime = 0;
    size_t mIndex = 0;
};
