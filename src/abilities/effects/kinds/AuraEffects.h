#pragma once

#include <span>
#include <vector>

#include "abilities/effects/FrameAniExpressionEffect.h"

// The auras that a die wears for as long as another die strengthens or hinders it.

SIMPLE_EFFECT(Effect_BD_Hell, HeldFrameAniEffect);
SIMPLE_EFFECT(Effect_BD_Lunar, FrameAniExpressionEffect);

// A base for auras of several small animations, which come up here and there on the die.
class Effect_BD : public ExpressionEffect {
public:
    void OnCreated() override;
    void OnActivated() override;

private:
    std::vector<Ref<EffectAnimation>> animations;
};

// An aura that shows its strength by how many copies of its animations play, each a little after the one before.
class RowAuraEffect : public ExpressionEffect {
public:
    // Seconds between the copies of a row.
    static constexpr float kOffset = 0.1f;

    struct Row {
        // The model, which stays hidden.
        Ref<EffectAnimation> prefab;
        std::vector<Ref<EffectAnimation>> items;
    };
    std::vector<Row> rows;

    // Does nothing when it shows that many already.
    void Show(Node& parent, int showNum);

    void OnRecycle() override;

private:
    int oldShowNum = 0;
};

SIMPLE_EFFECT(Effect_BD_Critical, RowAuraEffect);
SIMPLE_EFFECT(Effect_BD_Light, RowAuraEffect);

// A clock, which runs backwards for a rival and forwards for a partner.
class Effect_BD_Time : public FrameAniExpressionEffect {
public:
    EFFECT_NAME(Effect_BD_Time);

    Ref<Node> img;

    void OnShow() override;
};
