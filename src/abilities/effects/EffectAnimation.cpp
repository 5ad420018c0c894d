/*
 * Keeps the clock of a Look and draws it in the node's space. OnFrame adds up time and reports
 * finished passes, while Draw derives the picture from that same time, so the two share nothing
 * but `elapsed`.
 */
#include "abilities/effects/EffectAnimation.h"

#include "app/launch/GameManager.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

void EffectAnimation::Play() {
    elapsed = 0;
    passes = 0;
}

void EffectAnimation::OnFrame() {
    if (passes > 0 && !look.isEndless) return;
    if (GameManager::instance && GameManager::instance->IsGamePause()) return;

    elapsed += Time::Delta();
    // With a delay of 0.2 and passes of 0.5 seconds, the passes end at 0.7, 1.2 and so on. A frame
    // counts one pass at most, even after a long hitch.
    if (elapsed - delay < look.seconds * static_cast<float>(passes + 1)) return;
    ++passes;
    onAniLoopOne();
    if (!look.isEndless) onAniFinish();
}

void EffectAnimation::Draw(DrawList& list) const {
    if (elapsed < delay) return;
    if (look.nativeSize != Vec2{}) {
        // A look made for a width of 100 on a node 200 wide is stretched by 2. An axis with a
        // native size of 0 keeps its scale, which also avoids a division by zero.
        const auto stretchOn = [&](int axis) {
            return look.nativeSize[axis] > 0 ? node.Size()[axis] / look.nativeSize[axis] : 1;
        };
        list.SetSpace(node.ToCanvas() * Affine{{stretchOn(0), 0}, {0, stretchOn(1)}});
    }
    look.Draw(list, elapsed - delay);
}
