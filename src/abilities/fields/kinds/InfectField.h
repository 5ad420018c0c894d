#pragma once

#include "abilities/fields/MagicFieldGo.h"

// The cloud that an infected virus leaves where it dies.
class MagicFieldGoInfect : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoInfect";

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);
};

// Hurts a virus as it comes in and then every second, each on a clock of its own.
class MagicFieldInfect : public LingeringField {
public:
    int damageInfect = 0;
    float crtPr = 0;

    void Init(MagicFieldGo& fieldGo, int damage, float critChance);
    void OnEnterHurtTrigger(VirusGo& virus) override;
    void OnExitHurtTrigger(VirusGo& virus) override;
    void OnVirusGoRecycle(VirusGo& virus) override;

private:
    void DeInit() override;
    std::string TimerKey(const VirusGo& virus) const;
};
