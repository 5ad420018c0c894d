#pragma once

#include "abilities/fields/MagicFieldGo.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

// The atoms that circle an Atomic die, one for each pip.
class MagicFieldGoAtomic : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoAtomic";
    // The child of an atom that has its collider.
    static constexpr std::string_view kHurtName = "HurtRadius";

    Template prefabAtomicGO;
    Ref<Node> atomicsRoot;
    int num = 0;
    std::vector<Ref<Node>> atomicGos;

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, int numSrc, float rotateSpd);
    // `rotateSpd` is the seconds that one turn takes.
    void SetRoateSpd(float rotateSpd);

private:
    void DeInit() override;

    Tween tween;
};

// Each touch of an atom takes a share of the hit points that the virus has left.
class MagicFieldAtomic : public MagicFieldBase {
public:
    float damageFactor = 0;
    float crtPr = 0;

    void Init(MagicFieldGo& fieldGo, float share, float critChance);
    void OnSetup() override;
    void OnEnterHurtTrigger(VirusGo& virus) override;
};
