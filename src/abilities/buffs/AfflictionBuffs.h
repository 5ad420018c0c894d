#pragma once

#include "abilities/buffs/MonsterBuff.h"

class Effect_BV_Absorb;
class Fighter;

// The buffs that a virus carries for the rest of its life without being slowed by them.

// Damage every second. Ticks that fall into a battle pause are lost.
class MonsterBuffPoison : public MonsterBuff {
public:
    int damagePoison = 0;
    float crtPr = 0;
    Ref<Fighter> host;

    void Init(VirusGo& virus, int damagePoison, float crtPr, Fighter& host);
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

    void Init(VirusGo& virus, float crack);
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

    void Init(VirusGo& virus, int sp, float cdTime, Fighter& host);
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

    void Init(VirusGo& virus, int damageInfect, float infectTime, float crtPr, Fighter& fighter);
    void OnBuffStart() override;

private:
    void DeInit() override;
    void ReleaseCloud();

    Lease<ExpressionEffect> effect;
};
