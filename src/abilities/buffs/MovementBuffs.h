#pragma once

#include "abilities/buffs/MonsterBuff.h"
#include "engine/tween/Tween.h"

class Effect_BV_Ice;
class ExpressionEffect;
class Fighter;

// The buffs that hold a virus back. They do not add up: the virus goes by the strongest.

// A chill that deepens with every hit, up to GameConfig::ICE_MAX, and never wears off.
class MonsterBuffIce : public MovementBuff {
public:
    float ice = 0;

    // Starts the buff, or deepens the one that the virus has.
    static void Chill(VirusGo& virus, float slow);

    void Init(VirusGo& virus, float slow);
    void OnBuffStart() override;
    void AddIce(float iceIncre);

private:
    void DeInit() override;

    Lease<Effect_BV_Ice> effect;
};

// The padlock's chain. Its time runs on while the battle is paused.
class MonsterBuffPause : public MovementBuff {
public:
    float pauseTime = 0;

    void Init(VirusGo& virus, float seconds);
    void OnBuffStart() override;

private:
    void DeInit() override;

    Lease<ExpressionEffect> effect;
};

// Shrinks the virus away and lets it grow back at the start of its lane. Any virus but a great boss then keeps the idle
// buff, which makes it immune to a second trip.
class MonsterBuffTransport : public MovementBuff {
public:
    bool IsTransporting() const { return isTransporting; }
    void SetIsTransporting(bool value);

    void OnBuffStart() override;

private:
    void DeInit() override;
    void Depart();
    void Arrive();
    void WalkOn();

    Sequence sequence;
    bool isTransporting = false;
};

// A rolling log's blow, and the shove back along the lane that follows. It starts in Init, and the blow may end it
// there.
class MonsterBuffRollWood : public MovementBuff {
public:
    void Init(VirusGo& virus, int atk, Fighter& hurtFrom, float crtPr, float buffTime);
    void OnBuffStart() override {}

private:
    void DeInit() override;

    Tween ani;
};

// Lasts while the virus is inside any field of one kind. The fields keep the count.
class CountedBuff : public MovementBuff {
public:
    int num = 0;

    void Init(VirusGo& virus);
    void EnterField() { ++num; }
    // Leaving the last field ends the buff.
    void LeaveField();
};

class MonsterBuffSandSwamp : public CountedBuff {};
class MonsterBuffShield : public CountedBuff {};
