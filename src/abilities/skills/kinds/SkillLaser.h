#pragma once

#include "abilities/skills/SkillBase.h"

class MagicFieldGo;

// Every tenth shot is a laser that sweeps back along the lane from the target. A die has one laser at most, and loses
// it when it moves or leaves.
class SkillLaser : public SkillBase {
public:
    static constexpr int CountRule = 10;

    int damageLaser = 0;
    float lifetime = 0;

    void RefreshData() override;
    void RunOnNormal(DiceGo& die) override;
    void RunOnStation(DiceGo&) override { RecycleLaserGo(); }

private:
    enum Slot { kLaserDamage, kSweepSeconds };

    void DeInit() override;
    void FireLaser(DiceGo& die);
    void RecycleLaserGo();

    // Shots since the last laser, which counts as the first of them.
    int normalCount = 0;
    Lease<MagicFieldGo> goLaser;
};
