#pragma once

#include "abilities/effects/FrameAniExpressionEffect.h"
#include "engine/tween/Tween.h"

class DiceStation;

// The bosses' spells. Those that end in SF play on the boss himself, the others where the spell strikes.

SIMPLE_EFFECT(Effect_BS_BeckonEnter, ExpressionEffect);
SIMPLE_EFFECT(Effect_BS_BeckonSelf, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_Change, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_ChangeSF, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_Charge, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_CleanUpSF, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_Downgrade, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_DowngradeSF, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_MeteoriteSF, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_Recovery, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_RecoverySF, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BS_Silence_Start, FrameAniExpressionEffect);

// A cleansing ring that grows from the Magician until it has passed over the whole screen.
class Effect_BS_CleanUp : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BS_CleanUp);

    Ref<Node> jh;

    void Show(Node& parent);

    void OnRecycle() override;

private:
    Tween growth;
};

// The Magician's meteor. It is more than a picture: it destroys whichever die stands on its station when it has landed.
class Effect_BS_Meteorite : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BS_Meteorite);

    // The warning on the station, the meteor, and the impact.
    Ref<Node> mz;
    Ref<Node> fx;
    Ref<Node> jz;

    void Show(Node& parent, Vec2 posInWorld, DiceStation& diceStation);

    void OnRecycle() override;

private:
    void Land();
    void DestroyDie();

    Ref<DiceStation> station;
    Sequence s;
};

// The seal on a silenced die.
class Effect_BS_Silence : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BS_Silence);

    // For legendary dice, and for the others.
    Ref<Node> jz01;
    Ref<Node> jz02;

    void Show(Node& parent, bool isLegend);
};
