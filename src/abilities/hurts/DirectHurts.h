#pragma once

#include "abilities/hurts/IHurt.h"

// The hurts that strike the bullet's target and nobody else.

class HurtNormal : public IHurt {
public:
    int damage = 0;
    float crtPr = 0;

    void Init(int amount, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

// May destroy the target outright.
class HurtDeath : public IHurt {
public:
    float deathPr = 0;

    void Init(float chance) { deathPr = chance; }
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};

// Takes a share of the hit points that the target has left.
class HurtPercent : public IHurt {
public:
    float scale = 0;
    float crtPr = 0;

    void Init(float share, float critChance);
    void Hurt(BulletGo& bulletGo, VirusGo& virusGo) override;
};
