#pragma once

#include <span>
#include <vector>

#include "abilities/effects/FrameAniExpressionEffect.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

class VirusGo;

// What strikes a virus or the lane, once.

SIMPLE_EFFECT(Effect_IV_Arrow, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Death, ExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Energy, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Fire, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Flame, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_HitNormal, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Ice, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Poison, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_RollWood, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Slots_Damage, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_StarFlow, ExpressionEffect);
SIMPLE_EFFECT(Effect_IV_StarHit, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_StarSit, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Teleport, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Teleport_END, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_IV_Wave, FrameAniExpressionEffect);

// Snow that sweeps over one half of the battlefield.
class Effect_IV_Blizzard : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Blizzard);

    Ref<Node> up;
    Ref<Node> down;

    void SetIsUp(bool isUp);
};

// Lightning through several viruses, from the hindmost to the foremost. It follows them, and shortens as they die.
class Effect_IV_Electric : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Electric);

    Template hitModel;
    Template lineModel;
    std::vector<Ref<Node>> hitEffects;
    std::vector<Ref<Node>> lines;

    // Takes any range of virus pointers or links.
    void Show(const auto& viruses) {
        targets.assign(std::begin(viruses), std::end(viruses));
        node.SetActive(true);
        Refresh();
    }

    void OnFrame() override { Refresh(); }
    void OnRecycle() override;

private:
    void Refresh();

    std::vector<Ref<VirusGo>> targets;
};

SIMPLE_EFFECT(Effect_IV_ElectricModified, Effect_IV_Electric);

// A sword that comes down on a virus. The divine one stays in the lane and starts to glow.
class Effect_IV_Holysword : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Holysword);

    // The common strike, the divine strike, and the glow.
    Ref<EffectAnimation> mj1_ht;
    Ref<EffectAnimation> mj2_ht;
    Ref<Node> mj2_sm;

    void SetIsDivineSword(bool isDivineSword);

    void OnCreated() override;
    void OnShow() override;
    void OnRecycle() override;

private:
    Tween se;
};

// A mine going off.
class Effect_IV_Landmine : public FrameAniExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Landmine);

    // Both kinds of mine blow up alike.
    Effect_IV_Landmine& SetIsSpecial(bool /*isSpecial*/) { return *this; }
};

// A beam from a die to the lane.
class Effect_IV_Laser : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Laser);

    // The beam, where it hits, and the muzzle.
    Ref<Node> ls_am;
    Ref<Node> ls_ht;
    Ref<Node> ls_am02;

    // World positions.
    void SetLine(Vec2 start, Vec2 end);
};

// A bomb that falls, and then its blast.
class Effect_IV_Nuclear : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Nuclear);

    Ref<Node> hb_am;
    Ref<EffectAnimation> hb_ht;

    // The effect ends with the blast.
    void Bomb();

    void OnShow() override;
};

// A burst of sunlight as wide as the damage reaches.
class Effect_IV_Solar : public FrameAniExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_Solar);
    // The radius that it is drawn for, in world units.
    static constexpr float kNativeRadius = 0.6f;

    void SetRadius(float radiusInWorld) { node.SetScale(radiusInWorld / kNativeRadius); }
};

// A star that falls from the upper right.
class Effect_IV_StarFall : public FrameAniExpressionEffect {
public:
    EFFECT_NAME(Effect_IV_StarFall);

    // A star that is returned before it has landed never calls back.
    void Fall(Vec2 aimPos, float moveDuration, Action<> onMoveFinish);

    void OnRecycle() override;

private:
    Tween fall;
};
