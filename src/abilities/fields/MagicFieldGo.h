#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/fields/MagicFieldBase.h"
#include "app/enums/DiceEnum.h"
#include "app/sound/AudioSourceCell.h"
#include "engine/physics/Collider.h"
#include "framework/pools/MonoRecycleItem.h"
#include "framework/pools/PoolHelper.h"

class CoroutineTask;
class Fighter;

// An area effect that a die lays on its lane or sends over the board. The field object is what shows: it flies to its
// place, has the colliders and counts the lifetime. What it does to viruses is up to the controller bound to it:
//
//     auto& thorns = MagicFieldManager::instance->CreateMagicFieldGoThorn(host, kind, target, from, lifetime);
//     thorns.Bind<MagicFieldThorn>(damage, crtPr);
class MagicFieldGo : public MonoRecycleItem2D {
public:
    // The lifetime of a field that ends by its own logic.
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    enum class StateEnum { Setup_Wait, Setup_Finish };

    // The detection area waits for the first virus; the acting area tells of every one that comes and goes.
    std::vector<Ref<Collider>> checkColliders;
    std::vector<Ref<Collider>> hurtColliders;
    Ref<Fighter> host;
    DiceEnum diceEnum{};
    // Seconds from the set-up.
    float lifetime = 0;
    Ref<IMagicField> magicFieldController;
    StateEnum state = StateEnum::Setup_Wait;
    float setupSpeed = 0;

    // Gives the field a T from the pool. `numbers` are the further arguments of T's Init.
    template <std::derived_from<IMagicField> T>
    T& Bind(auto&&... numbers) {
        T& controller = PoolHelper::PopSimple<T>();
        controller.Init(*this, std::forward<decltype(numbers)>(numbers)...);
        magicFieldController = controller;
        return controller;
    }

    // A field that is made at its target is set up at the next tween update, by when its controller is bound.
    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);
    void SetCheckColliders(bool status);
    void SetHurtColliders(bool status);
    void EnterCheckTrigger(VirusGo& virus);
    // `prefix` and the field's id.
    std::string TimerKey(std::string_view prefix) const;
    // The viruses of the host's lane that are less than `radius` from a point of the world, the rearmost first.
    std::vector<VirusGo*> VirusesAround(Vec2 point, float radius) const;
    // A field that has just ended makes no sound.
    void PlaySound(std::string_view clip, AudioPlayType playType = AudioPlayType::Normal) const;

    void OnRecycle() final;

protected:
    virtual bool AutoMove() const { return true; }
    virtual void OnSetup();
    // An override ends by calling its base.
    virtual void DeInit();

    // Changes from the detection area to the acting one. False if that has happened already.
    bool Trigger();
    // The field goes when that effect does.
    void EndWith(MonoRecycleItem& effect);

private:
    Lease<CoroutineTask> expiry;
    Lease<MonoRecycleItem> finale;
};

// These sit on a field's colliders, and pass on the viruses' bodies that they meet.

class MagicFieldTriggerCheck : public Component, public TriggerHandler {
public:
    Ref<MagicFieldGo> magicFieldGo;

    void OnTriggerEnter(Collider& other) override;
};

class MagicFieldTriggerHurt : public Component, public TriggerHandler {
public:
    Ref<MagicFieldGo> magicFieldGo;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
