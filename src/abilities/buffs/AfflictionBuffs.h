#pragma once

#include "abilities/buffs/MonsterBuff.h"

class Effect_BV_Absorb;
class ExpressionEffect;
class Fighter;

// The buffs that a virus carries for the rest of its life without being slowed by them.

// Damage every second. Ticks that fall into a battle pause are lost.
class MonsterBuffPoison : public MonsterBuff {
public:
    int damagePoison = 0;
    float crtPr = 0;
    Ref<Fighter> host;

    void Init(VirusGo& virus, int damage, float critChance, Fighter& shooter);
    void OnBuffStart() override;

private:
    void DeInit() override;
    void Tick();

    Lease<ExpressionEffect> effect;
    Lease<ExpressionEffect> effectBg;
};

// The virus takes `crack` more of all damage.
class MonsterBuffCrack : public MonsterBuff {
public:
    float crack = 0;

    void Init(VirusGo& virus, float extraDamage);
    void OnBuffStart() override;

private:
    void DeInit() override;

    Lease<ExpressionEffect> effect;
};

// Pays SP to the shooter at once and then every `cdTime` seconds. Payments that fall into a battle pause are lost.
class MonsterBuffAbsorb : public MonsterBuff {
public:
    int sp = 0;
    float cdTime = 0;
    Ref<Fighter> host;

    void Init(VirusGo& virus, int amount, float interval, Fighter& shooter);
    void OnBuffStart() override;

private:
    void DeInit() override;
    void Drain();

    Lease<Effect_BV_Absorb> effect;
};

// Leaves a toxic cloud where the virus is destroyed.
class MonsterBuffInfect : public MonsterBuff {
public:
    int damageInfect = 0;
    float infectTime = 0;
    float crtPr = 0;
    Ref<Fighter> fighter;

    void Init(VirusGo& virus, int damage, float seconds, float critChance, Fighter& shooter);
    void OnBuffStart() override;

private:
    void DeInit() override;
    void ReleaseCloud();

    Lease<ExpressionEffect> effect;
};
