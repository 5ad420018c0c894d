/*
 * Counts down on fixed ticks, and puts up the next sprite each time the count runs out.
 */
#include "lobby/widgets/SingleSequenceFrameAnim.h"

#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

void SingleSequenceFrameAnim::GODestroy() {
    playingAnim = false;
    node.Destroy();
}

void SingleSequenceFrameAnim::OnFixedTick() {
    if (!playingAnim || Source.empty()) return;
    mCurTime -= Time::kFixedTickSeconds;
    if (mCurTime > 0) return;

    // At 12 frames a second, about 0.083 seconds until the next sprite.
    mCurTime = 1 / mFrame;
    Image& image = node.Require<Image>();
    image.sprite = Source.at(mIndex);
    if (++mIndex < Source.size()) return;

    mIndex = 0;
    image.sprite = Source.front();
    playingAnim = false;
}
