#pragma once

#include "abilities/fields/MagicFieldGo.h"

class Effect_IV_StarFall;

// A Star die's volley, and the stars that it drops one by one on random points of the lane.

// One star. It stands at its landing point from the start, and is set up when its picture has fallen there.
class MagicFieldGoStar : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoStar";

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds);

private:
    bool AutoMove() const override { return false; }
    void Land();
    void DeInit() override;

    Lease<Effect_IV_StarFall> fall;
};

// A landing star deals its damage, and then takes a share of the hit points that are left.
class MagicFieldStar : public MagicFieldBase {
public:
    int damage = 0;
    float damageScale = 0;
    float damageRadius = 0;
    float crtPr = 0;

    // A star that waits in a volley has no field object yet.
    void Init(MagicFieldGo* fieldGo, int firstHit, float share, float radius, float critChance);
    void OnSetup() override;
};

// A volley shows nothing itself.
class MagicFieldGoStarSuper : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoStarSuper";
};

// A big volley begins with a streak over the star stations, and ends by having new ones chosen.
class MagicFieldStarSuper : public MagicFieldBase {
public:
    // The stars still to fall, the last one first. The die fills the list in the frame in which it binds the volley.
    std::vector<Ref<MagicFieldStar>> magicFieldStars;
    float shotInterval = 0;
    bool isBig = false;

    void Init(MagicFieldGo& fieldGo, float interval, bool big);
    void OnSetup() override;

private:
    void ShowStreak();
    void DropStar();
    void Finish();
    void DeInit() override;

    Lease<MonoRecycleItem> streak;
};
