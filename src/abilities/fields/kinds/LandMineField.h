#pragma once

#include "abilities/fields/MagicFieldGo.h"

class Effect_P_Landmine;

// A mine: thrown onto the lane, armed half a second after it lands, and set off by the first virus to touch it.
class MagicFieldGoLandMine : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoLandMine";

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, bool special);
    // Shows the explosion, with whose end the mine goes.
    void Bomb();

private:
    void OnSetup() override;
    void Arm();
    void DeInit() override;

    Lease<Effect_P_Landmine> effect;
    bool isSpecial = false;
};

// The blast of either sort of mine. It reaches every virus of the lane within its radius.
class LandMineBlast : public MagicFieldBase {
public:
    void OnEnterCheckTrigger(VirusGo&) override;

protected:
    void Init(MagicFieldGo& fieldGo, float radius, float critChance, Action<> onBomb);

private:
    virtual BigInt DamageTo(const VirusGo& virus) const = 0;

    float damageRadius = 0;
    float crtPr = 0;
    Action<> onBombListener;
};

// An ordinary mine deals a fixed damage.
class MagicFieldLandMine : public LandMineBlast {
public:
    void Init(MagicFieldGo& fieldGo, int fixedDamage, float radius, float critChance, Action<> onBomb);

private:
    BigInt DamageTo(const VirusGo&) const override { return damage; }

    int damage = 0;
};

// A special mine takes a share of the hit points that a virus has left.
class MagicFieldLandMine1 : public LandMineBlast {
public:
    void Init(MagicFieldGo& fieldGo, float share, float radius, float critChance, Action<> onBomb);

private:
    BigInt DamageTo(const VirusGo& virus) const override;

    float damageScale = 0;
};
