#pragma once

#include "abilities/fields/MagicFieldGo.h"

class Effect_IV_Laser;

// A beam from a die, whose hot end is dragged along a stretch of the lane. Its end raises MAGICFIELDGO_LASER_RECYCLE
// with a MagicFieldGoLaser&.
class MagicFieldGoLaser : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoLaser";

    Ref<Node> laserTransf;

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, Vec2 fromPosInWorld,
              std::vector<Vec2> path);

private:
    void DeInit() override;

    Lease<Effect_IV_Laser> effect;
};

// The hot end burns a virus once each time they meet.
class MagicFieldLaser : public MagicFieldBase {
public:
    int damageLaser = 0;
    float crtPr = 0;

    void Init(MagicFieldGo& fieldGo, int damage, float critChance);
    void OnSetup() override;
    void OnEnterHurtTrigger(VirusGo& virus) override;
};
