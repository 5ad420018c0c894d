#pragma once

#include <initializer_list>

#include "abilities/skills/ISkill.h"
#include "engine/core/Math.h"
#include "framework/pools/PoolHelper.h"

class BulletGo;
class Fighter;
class HurtNormal;
class IHurt;

// The plain skill: one bullet at the target, and nothing else. Every kind is a variation on it.
//
// A kind names the slots of its SkillBean row in an enumeration, and reads them in RefreshData. As that happens before
// anything looks at the numbers, DeInit need only undo what the skill started, holds or counted.
class SkillBase : public ISkill {
public:
    void Init(DiceGo& die) override;
    void RefreshData() override {}
    void RunOnNormal(DiceGo& die) override { Shot(die); }
    void RunOnMerge(DiceGo&, DiceGo&) override {}
    void RunOnAttacked(DiceGo&) override {}
    void RunOnStation(DiceGo&) override {}
    void RunOnSilent() override {}
    int CalcuIncreForUpgrade() const override { return 0; }

    void OnRecycle() final;

protected:
    // The skill still holds its die.
    virtual void DeInit() {}

    // Creates, loads and fires one bullet. Null when the die has no target.
    BulletGo* Shot(DiceGo& die);
    virtual BulletGo& CreateBullet(DiceGo& die);
    // Appends the hurts. Their order matters: those that come after a killing one never run.
    virtual void LoadBullet(BulletGo& bulletGo, DiceGo& die);
    virtual void ConfigBulletGoDeath(BulletGo& bulletGo, DiceGo& die);
    // Null when the die has no attack.
    virtual HurtNormal* ConfigBulletGoNormal(BulletGo& bulletGo, DiceGo& die);

    // `numbers` are the arguments of T's Init.
    template <class T>
    static T& AddHurt(BulletGo& bulletGo, const auto&... numbers) {
        T& hurt = PoolHelper::PopSimple<T>();
        hurt.Init(numbers...);
        Append(bulletGo, hurt);
        return hurt;
    }

    // A parameter at the die's level, power-up and pips: as it is, cut to a whole number, and times the pips.
    float Param(int slot) const;
    int WholeParam(int slot) const { return static_cast<int>(Param(slot)); }
    float ParamPerPip(int slot) const { return Param(slot) * static_cast<float>(Pips()); }
    // The answer to CalcuIncreForUpgrade of a kind whose shot deals that parameter times the factors.
    int GainPerSecond(int slot, std::initializer_list<int> factors = {}) const;

    int Pips() const;
    Fighter& Host() const;
    // The die's attack with its neighbour's bonus.
    int ScaledAttack() const;
    Vec2 DicePosition() const;
    // Gives the die another of its kind's bodies, counted from 1.
    void ShowBody(int number) const;

private:
    static void Append(BulletGo& bulletGo, IHurt& hurt);
};
