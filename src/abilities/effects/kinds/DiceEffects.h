#pragma once

#include "abilities/effects/FrameAniExpressionEffect.h"
#include "app/number/BigInt.h"
#include "engine/tween/Tween.h"

class Fighter;
class Text;
class VerticalSlotsLine;

// What happens to a die or a station, once.

SIMPLE_EFFECT(Effect_ID_Fail, ExpressionEffect);
SIMPLE_EFFECT(Effect_ID_Metastasis, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_ID_PowerUp, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_ID_Slots, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_ID_Summon, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_ID_Supplement, FrameAniExpressionEffect);

// An assassin who flies at a marked station and strikes it.
class Effect_ID_Assassin : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_ID_Assassin);

    // The assassin, his aim, and his strike with the place where it plays.
    Ref<Node> as_am;
    Ref<Node> mark;
    Ref<Node> as_ht_pos;
    Ref<EffectAnimation> as_ht;

    // World positions. `host` has sent him. An assassin who is returned in flight never calls back.
    void Show(Vec2 start, Vec2 end, const Fighter& host, Action<> onMoveCompletion);

    void OnRecycle() override;

private:
    void Strike(Vec2 end, bool isHeard, const Action<>& onMoveCompletion);

    Sequence s;
};

// The SP that something has yielded, rising and fading.
class Effect_ID_Mine : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_ID_Mine);

    Ref<Text> spTxt;
    Color startColor;

    void Show(Node& parent, Vec2 worldPos, int sp);

    void OnRecycle() override;

private:
    Sequence s;
};

// A die that gives itself up, and the SP that it leaves.
class Effect_ID_Sacrifice : public FrameAniExpressionEffect {
public:
    EFFECT_NAME(Effect_ID_Sacrifice);

    Ref<Text> spText;

    void Show(Node& parent, Vec2 posInWorld, const BigInt& sp);

    void OnRecycle() override;

private:
    Tween rise;
};

// The reel that spins on a Slots die.
class Effect_ID_Slots1 : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_ID_Slots1);

    // Set its duration and loops before Show.
    Ref<VerticalSlotsLine> slotsLine;

    void Show(Node& parent, int slotsID);

    void OnShow() override;
    void OnRecycle() override;

private:
    bool isNotFirst = false;
};
