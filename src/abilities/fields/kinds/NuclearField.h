#pragma once

#include "abilities/fields/MagicFieldGo.h"

class Effect_IV_Nuclear;

// The bomb that a merged Nuclear die throws. It goes off as it lands, and leaves with its explosion.
class MagicFieldGoNuclear : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoNuclear";

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);

private:
    void OnSetup() override;

    Lease<Effect_IV_Nuclear> effect;
};

// The blast kills the small viruses within its radius, and takes a share of a boss's hit points.
class MagicFieldNuclear : public MagicFieldBase {
public:
    float atkScl = 0;
    float atkRadius = 0;
    float crtPr = 0;

    void Init(MagicFieldGo& fieldGo, float scale, float radius, float critChance);
    void OnSetup() override;
    void HurtByNuclear(VirusGo& virus);
};
