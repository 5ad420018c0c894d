#pragma once

#include "abilities/skills/TimedSkill.h"

class MagicFieldStarSuper;

// On one of the board's star stations it calls down a few stars now and then. Seated anywhere while all four of those
// stations are taken, it starts the big volley, to which every Star die on them contributes.
class SkillStar : public TimedSkill {
public:
    // The star stations of a board.
    static constexpr int NumActive = 4;
    // The stars that a pip adds to the big volley.
    static constexpr int NumPerMergeLv = 2;
    // Seconds between two stars, and between two small volleys.
    static constexpr float Interval = 0.4f;
    static constexpr float IntervalSingle = 20;
    static constexpr float BombRadius = 0.4f;

    int damage = 0;
    float damageScl = 0;

    SkillStar() : TimedSkill("SkillStar") {}

    void RefreshData() override;
    void RunOnStation(DiceGo& die) override;

private:
    enum Slot { kStarDamage, kBigStarShare };

    bool AreStarStationsFull() const;
    void InstallBigStarMagicField();
    void InstallSmallStarMagicField();
    MagicFieldStarSuper& StartVolley(bool isBig) const;
    void AddStars(MagicFieldStarSuper& volley, int count, float share, float crtPr) const;
};
