#pragma once

#include "abilities/effects/FrameAniExpressionEffect.h"
#include "engine/tween/Tween.h"

class Text;

// What changes the look of a die.

SIMPLE_EFFECT(Effect_MR_Flame, FrameAniExpressionEffect);
// Its skill takes over the end of its animation: GetFrameAnimation().SetOnAniFinish.
SIMPLE_EFFECT(Effect_MR_Gale, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_MR_Gale1, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_MR_Growth, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_MR_Lunar, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_MR_Solar, ExpressionEffect);
SIMPLE_EFFECT(Effect_MR_Solar1, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_MR_Typhoon, FrameAniExpressionEffect);

// The counter on a Combo die.
class Effect_MR_Combo : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_MR_Combo);

    Ref<Text> comboText;
    Ref<Node> bgImg;

    // It takes two to make a combo: below that nothing is shown.
    void SetComboText(int comboNum);
};

SIMPLE_EFFECT(Effect_MR_ComboHalf, Effect_MR_Combo);

// What pops up when the combo grows.
class Effect_MR_Combo_Count : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_MR_Combo_Count);

    Ref<Node> img;

    void Show(Node& parent, Vec2 worldPos);

    void OnRecycle() override;

private:
    Sequence sequence;
};

// The cog of a Gear die, which turns faster the more gears it is joined to. Only its skill ends it.
class Effect_MR_Gear : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_MR_Gear);

    Ref<Node> img;

    void SetConnectNum(int num);

    bool IsAutoRecycleOnDisable() const override { return false; }
    void OnShow() override;
    void OnRecycle() override;

private:
    void Turn(float secondsPerTurn);

    Tween tween;
};

// The weapon that a Gun die has been merged up to.
class Effect_MR_Gun : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_MR_Gun);

    // For the show types 0, 1 and 2.
    Ref<Node> qx_bf02;
    Ref<Node> qx_bf03;
    Ref<Node> qx_bf04;

    void Show(Node& parent, Vec2 posInWorld, int showType);

    void OnRecycle() override;

private:
    void ShowOnly(const Node* gun);
};
