#pragma once

#include "abilities/effects/FrameAniExpressionEffect.h"
#include "app/enums/MonsterEnum.h"
#include "engine/tween/Tween.h"

class Fighter;
class Text;

// The marks that a virus carries for as long as a buff is on it.

SIMPLE_EFFECT(Effect_BV_Crack, HeldFrameAniEffect);
SIMPLE_EFFECT(Effect_BV_Poison, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_BV_Poison1, ExpressionEffect);

// Jaws that bite SP out of a virus.
class Effect_BV_Absorb : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BV_Absorb);

    Ref<Node> upTransf;
    Ref<Node> downTransf;
    Ref<Text> spTxt;
    // The backdrop of a bite.
    Ref<Node> db;

    void ShowOccludeAni(int sp);

    void OnShow() override;
    void OnRecycle() override;

private:
    Sequence occludeAni;
};

// The current that hurries the viruses down a PvP lane.
class Effect_BV_Flow : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BV_Flow);

    Ref<Node> pvpUp;
    Ref<Node> pvpDown;

    // Shows it on that fighter's half.
    void ConfigPos(const Fighter& fighter);
};

// The current on a co-op lane, whose last stretch the two sides share.
class Effect_BV_Flow_PVE : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BV_Flow_PVE);

    Ref<Node> up;
    Ref<Node> down;
    Ref<Node> middle;

    void ConfigPos(const Fighter& fighter);
    void ConfigMiddle(bool showMiddle) { middle->SetActive(showMiddle); }
};

// Frost.
class Effect_BV_Ice : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BV_Ice);

    // Frost looks the same however strong it is.
    void SetIcePower(float /*icePower*/) {}
};

// The throbbing mark of an infection.
class Effect_BV_Inflect : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_BV_Inflect);

    Ref<Node> infectImg;

    void OnShow() override;
    void OnRecycle() override;

private:
    Tween t;
};

// Chains and a padlock. Set `showTime` before Show.
class Effect_BV_Lock : public HeldFrameAniEffect {
public:
    EFFECT_NAME(Effect_BV_Lock);

    void Show(Node& parent, MonsterEnum monsterEnum);
};
