#pragma once

#include "abilities/hurts/IHurt.h"
#include "app/number/BigInt.h"

// The hurts that spread from the target to other viruses of the shooter's lane. Their reach is measured along the lane,
// by the distance that the viruses have walked.

// A splash over everyone in reach but the target.
class HurtFire : public IHurt {
public:
    int bomb = 0;
    float bombRadius = 0;
    float crtPr = 0;

    void Init(int damage, float reach, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

// The same splash, with a ring that shows its reach.
class HurtSolar : public IHurt {
public:
    BigInt damageSolar = 0;
    float radius = 0;
    float crtPr = 0;

    void Init(const BigInt& damage, float reach, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

// Lightning through the target and its two nearest neighbours, weaker at each leap.
class HurtElect : public IHurt {
public:
    int elect = 0;
    float crtPr = 0;

    void Init(int damage, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

// Lightning through `num` viruses, the target among them, at full strength throughout.
class HurtRemodeledElect : public IHurt {
public:
    int damageElect = 0;
    int num = 0;
    float crtPr = 0;

    void Init(int damage, int chainLength, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};
