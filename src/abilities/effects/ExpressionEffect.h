#pragma once

#include <string_view>

#include "framework/pools/Lease.h"
#include "framework/pools/MonoRecycleItem.h"

// The base of every short-lived picture of a battle: a spark on a virus, an aura on a die, a bomb on the lane. An
// effect comes from ExpressionModule and goes back by itself when its time, its animation or its script is over, or
// when what it sits on is switched off. Whoever wants to end it sooner keeps a Lease.
class ExpressionEffect : public MonoRecycleItem {
public:
    static constexpr float kUntimed = -1;

    // Game seconds from being shown to going back.
    float showTime = kUntimed;

    // Both put the effect upright and at its own size under `parent`, and switch it on.
    void ShowInWorldPos(Node& parent, Vec2 worldPos);
    void ShowInLocalPos(Node& parent, Vec2 localPos = {});
    // The pool finds a returned effect by the name of its node.
    void ResetGOName(std::string_view typeName) { node.name = typeName; }

    virtual bool IsAutoRecycleOnDisable() const { return true; }

    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

protected:
    // For the callback at the end of an animation or a tween.
    Action<> Ending() { return {this, &ExpressionEffect::ReturnToPool}; }

private:
    void StartShowTime();
    Routine EndAfterShowTime();
    void EndIfLeftOff();

    // A new effect is already on when it is popped, before its caller has had the chance to set its time.
    bool isFirstPop = true;
};

// Names an effect class, and with it its pool and its template.
#define EFFECT_NAME(Type) static constexpr std::string_view kTypeName = #Type

// An effect class that is nothing but its template.
#define SIMPLE_EFFECT(Type, Base) \
    class Type : public Base {    \
    public:                       \
        EFFECT_NAME(Type);        \
    }
