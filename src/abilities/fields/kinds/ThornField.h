#pragma once

#include "abilities/fields/MagicFieldGo.h"

class Effect_P_Thorn;

// A patch of thorns, thrown onto the lane.
class MagicFieldGoThorn : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoThorn";

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);

private:
    void OnSetup() override;
    void DeInit() override;

    Lease<Effect_P_Thorn> effect;
};

// Stings a virus as it comes in, and all that are inside at every full second of the patch's life.
class MagicFieldThorn : public LingeringField {
public:
    int thorn = 0;
    float crtPr = 0;

    void Init(MagicFieldGo& fieldGo, int damage, float critChance);
    void OnSetup() override;
    void OnEnterHurtTrigger(VirusGo& virus) override;
    void OnExitHurtTrigger(VirusGo& virus) override { RemoveEntry(virus); }

private:
    void StingAll();
    void DeInit() override;

    // A sting that kills shortens virusGos, so the stings walk a copy.
    std::vector<Ref<VirusGo>> virusGosUsing;
};
