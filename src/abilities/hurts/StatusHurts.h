#pragma once

#include "abilities/hurts/IHurt.h"

// The hurts that leave a buff on the target. Ice adds up; every other buff keeps the numbers of the hit that started
// it, and later hits change nothing.

class HurtIce : public IHurt {
public:
    float ice = 0;

    void Init(float slow) { ice = slow; }
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

class HurtPoison : public IHurt {
public:
    int damagePoison = 0;
    float crtPr = 0;

    void Init(int damage, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

class HurtLock : public IHurt {
public:
    float pausePr = 0;
    float pauseTime = 0;

    void Init(float chance, float seconds);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

class HurtCrack : public IHurt {
public:
    float crack = 0;

    void Init(float extraDamage) { crack = extraDamage; }
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

class HurtAbsorb : public IHurt {
public:
    int sp = 0;
    float cdTime = 0;

    void Init(int amount, float interval);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

class HurtInfect : public IHurt {
public:
    int damageInfect = 0;
    float infectTime = 0;
    float crtPr = 0;

    void Init(int damage, float seconds, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

class HurtTeleport : public IHurt {
public:
    float teleportPr = 0;

    void Init(float chance) { teleportPr = chance; }
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};
