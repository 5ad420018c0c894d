/*
 * Plays sprites in passes, each one run of a timer that calls ShowNextSprite per frame and EndPass
 * when done. Refresh copies the settings into working fields, so changes to `delay` or `loop`
 * count from the next Refresh. EndPass either starts another pass or reports the finish.
 */
#include "lobby/widgets/FrameAnimation.h"

#include <stdexcept>

#include "app/timers/TimerManager.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "lobby/widgets/MonoBehaverExtension.h"

using MonoBehaverExtension::GetTimerKey;

void FrameAnimation::OnCreated() {
    if (spts.empty()) throw std::invalid_argument("[FrameAnimation]" + node.name + ", sptes is empty");
    img = node.Require<Image>();
    Refresh();
}

void FrameAnimation::OnActivated() {
    if (isAutoPlay) Play();
}

void FrameAnimation::Play() {
    if (!img) return;
    if (delayTime > 0) img->SetEnabled(false);
    TimerManager::Start(GetTimerKey(*this), {this, &FrameAnimation::ShowNextSprite}, delayTime, 1 / frameRate,
                        static_cast<int>(spts.size()), {this, &FrameAnimation::EndPass});
}

void FrameAnimation::Pause() {
    TimerManager::PauseOrResume(GetTimerKey(*this), true);
}

void FrameAnimation::Resume() {
    TimerManager::PauseOrResume(GetTimerKey(*this), false);
}

void FrameAnimation::Refresh() {
    TimerManager::Stop(GetTimerKey(*this));
    curSptIndex = 0;
    delayTime = delay;
    loopTime = loop;
    if (img) img->sprite = spts.at(0);
}

void FrameAnimation::ShowNextSprite() {
    img->SetEnabled(true);
    img->sprite = spts.at(curSptIndex);
    curSptIndex = (curSptIndex + 1) % spts.size();
    // The index wraps as the last sprite appears, so this callback runs then, not after that
    // sprite's time is up.
    if (curSptIndex == 0) onAniLoopOne();
}

void FrameAnimation::EndPass() {
    // A negative count loops for ever.
    if (loopTime >= 0) {
        // With `loop` at 2, the first pass leaves 1 and plays on; the second leaves 0 and
        // finishes.
        --loopTime;
        if (loopTime <= 0) return onAniFinish();
    }
    delayTime = loopInterval;
    Play();
}
