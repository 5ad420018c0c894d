#pragma once

#include "abilities/fields/MagicFieldGo.h"

class CountedBuff;
class Effect_P_Sand;
class Effect_P_Shield;
class Image;

// The two fields that hold viruses back and do no harm: the sand swamp and the shield barrier.

class MagicFieldGoSandSwamp : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoSandSwamp";

    // The lump of sand in flight.
    Ref<Image> img;

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);

private:
    void OnSetup() override;
    void DeInit() override;

    Lease<Effect_P_Sand> effect;
};

class MagicFieldGoShield : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoShield";

    // `dir` is the way the lane runs there: 0 up, 1 right, 2 down, 3 left.
    void Init(Fighter& owner, DiceEnum kind, int dir, Vec2 targetPos, float seconds);

private:
    void OnSetup() override;
    void DeInit() override;

    Lease<Effect_P_Shield> effect;
};

// Each entry of an obstacle's list is one count of the virus's buff, so that of two overlapping fields neither lets a
// virus go too early.
class ObstacleField : public LingeringField {
public:
    using LingeringField::Init;

    void OnEnterHurtTrigger(VirusGo& virus) override;

protected:
    // The virus may have lost its buff meanwhile: a Magician sheds all of his.
    void Release(const VirusGo& virus) const;

private:
    virtual CountedBuff* BuffOf(const VirusGo& virus) const = 0;
    virtual void Inflict(VirusGo& virus) const = 0;
    void DeInit() override;
};

// Halves the speed of the viruses in it.
class MagicFieldSandSwamp : public ObstacleField {
public:
    void OnExitHurtTrigger(VirusGo& virus) override;

private:
    CountedBuff* BuffOf(const VirusGo& virus) const override;
    void Inflict(VirusGo& virus) const override;
};

// Stops a virus until the barrier ends, wherever the virus is carried meanwhile.
class MagicFieldShield : public ObstacleField {
    CountedBuff* BuffOf(const VirusGo& virus) const override;
    void Inflict(VirusGo& virus) const override;
};
