#pragma once

#include "abilities/effects/FrameAniExpressionEffect.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"

class Image;

// What belongs to neither a die nor a living virus.

// The slot machine's prizes, announced over the board: critical chance, attack speed, growth, lane strike.
SIMPLE_EFFECT(Effect_IO_DiceContent_SlotsResult, ExpressionEffect);
SIMPLE_EFFECT(Effect_IO_DiceContent_SlotsResult1, ExpressionEffect);
SIMPLE_EFFECT(Effect_IO_DiceContent_SlotsResult2, ExpressionEffect);
SIMPLE_EFFECT(Effect_IO_DiceContent_SlotsResult3, ExpressionEffect);

// The screen flushes red: a life is lost.
class Effect_IO_Blood : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IO_Blood);

    Ref<Image> img;

    void Show(Node& parent);

    void OnRecycle() override;

private:
    Sequence sequence;
};

// A killed virus shrinks away.
class Effect_IO_DeInit : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IO_DeInit);

    Ref<Image> img;

    void Show(Node& parent, Vec2 worldPos, Sprite sprite);

    void OnRecycle() override;

private:
    Tween shrink;
};

// A bullet whose target has gone fizzles out.
class Effect_IO_DeInit_Bullet : public FrameAniExpressionEffect {
public:
    EFFECT_NAME(Effect_IO_DeInit_Bullet);

    // The bullet gives this its colour.
    Ref<Graphic> img;
};
