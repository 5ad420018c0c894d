#pragma once

#include <vector>

#include "app/number/BigInt.h"
#include "engine/core/Ref.h"
#include "framework/pools/SimpleRecycleItem.h"

class MagicFieldGo;
class VirusGo;

// The controller of a field: it holds the numbers, and decides what becomes of the viruses that touch the field. Its
// field object owns it and calls these hooks.
class IMagicField : public SimpleRecycleItem {
public:
    bool isTriggered = false;
    Ref<MagicFieldGo> magicFieldGo;

    virtual void OnSetup() {}
    virtual void OnEnterCheckTrigger(VirusGo&) {}
    virtual void OnEnterHurtTrigger(VirusGo&) {}
    virtual void OnExitHurtTrigger(VirusGo&) {}
};

// What the controllers share. Each has an Init that takes the field object and its own numbers.
class MagicFieldBase : public IMagicField {
public:
    void OnRecycle() final;

protected:
    void Init(MagicFieldGo* fieldGo);
    // An override ends by calling its base.
    virtual void DeInit();

    // Deals damage in the name of the die that laid the field.
    void Strike(VirusGo& virus, const BigInt& damage, float crtPr) const;
    // The viruses of the field's lane that are less than `radius` away, the rearmost first.
    std::vector<VirusGo*> VirusesWithin(float radius) const;
};

// A field that lies on the lane for a while, and knows which viruses are in it.
class LingeringField : public MagicFieldBase {
public:
    // One entry for each time that a virus came in and has not left.
    std::vector<Ref<VirusGo>> virusGos;

    void OnSetup() override;
    virtual void OnVirusGoRecycle(VirusGo& virus);

protected:
    void Init(MagicFieldGo& fieldGo);
    void DeInit() override;

    void RemoveEntry(const VirusGo& virus);
};
