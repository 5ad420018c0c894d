#pragma once

#include "abilities/fields/MagicFieldGo.h"
#include "engine/tween/Tween.h"

// A divine sword: it hangs over the place where a virus stood, falls, and is gone.
class MagicFieldGoHolySword : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoHolySword";
    // In the blade's local units.
    static constexpr float kFallHeight = 229;

    Ref<Node> swordTransf;

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);

private:
    void DeInit() override;

    Sequence sequence;
    Vec2 oldPos{};
};

// The blade takes a share of the hit points that a virus has left.
class MagicFieldHolySword : public MagicFieldBase {
public:
    float scaleLittleMonster = 0;
    float scaleBoss = 0;
    float crtPr = 0;

    void Init(MagicFieldGo& fieldGo, float littleShare, float bossShare, float critChance);
    void OnEnterHurtTrigger(VirusGo& virus) override;
};
