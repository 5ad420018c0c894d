#pragma once

#include "abilities/fields/MagicFieldGo.h"
#include "engine/tween/Tween.h"

// A log that rolls from the end of the lane back to its start. It finds its victims by distance, not with a collider.
class MagicFieldGoRollWood : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoRollWood";

    Ref<Node> rollWood;

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);
    void OnFrame() override;

private:
    void OnSetup() override;
    void PauseOrResumeAni();
    void MoveOneStep();
    void DeInit() override;

    Sequence ani;
};

// The log hurts a virus and shoves it back.
class MagicFieldRollWood : public MagicFieldBase {
public:
    int damage = 0;
    float crtPr = 0;
    float buffTime = 0;

    void Init(MagicFieldGo& fieldGo, int blow, float critChance, float shoveSeconds);
    void OnEnterHurtTrigger(VirusGo& virus) override;
};
