#pragma once

#include "abilities/effects/Look.h"
#include "engine/core/Action.h"
#include "engine/draw/Graphic.h"

// Plays a Look on its node. All the sprites of the look are worked out from the time while they are drawn, so a playing
// animation is one node and one addition a frame. Like the timers, it stands still while the whole game is paused.
// It starts over whenever its node is activated.
class EffectAnimation : public Graphic {
public:
    const Look look;
    // Nothing is seen for this long after the start.
    float delay = 0;

    explicit EffectAnimation(Look look) : look(std::move(look)) {}

    void Play();
    // After each pass; and after the last one, which an endless look never has.
    void SetOnAniLoopOne(Action<> callback) { onAniLoopOne = std::move(callback); }
    void SetOnAniFinish(Action<> callback) { onAniFinish = std::move(callback); }

    void OnActivated() override { Play(); }
    void OnFrame() override;
    void Draw(DrawList& list) const override;

private:
    float elapsed = 0;
    int passes = 0;
    Action<> onAniLoopOne;
    Action<> onAniFinish;
};
