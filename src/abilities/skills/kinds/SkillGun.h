#pragma once

#include <array>

#include "abilities/skills/SkillBase.h"

// Changes weapon with its pips: a plain shot, then one shot for each pip at different viruses, and at last a slow
// sniper shot that takes all of a small virus's hit points and a share of a boss's.
class SkillGun : public SkillBase {
public:
    enum class Mode { Normal, Mutiple, Sniple };

    // The pips that go with each mode.
    static constexpr std::array MergeLvsMode0 = {1, 2};
    static constexpr std::array MergeLvsMode1 = {3, 4, 5, 6};
    static constexpr std::array MergeLvsMode2 = {7};

    Mode mode = Mode::Normal;
    float damageSclBoss = 0;

    void RefreshData() override;
    void RunOnNormal(DiceGo& die) override;

private:
    enum Slot { kBossShare };

    void DeInit() override { mode = Mode::Normal; }
    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
    void RefreshBaseSprite() const;
    void ShootSpread(DiceGo& die);
};
