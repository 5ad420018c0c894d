#pragma once

#include "abilities/skills/SkillBase.h"

// The kinds that shoot the plain shot, and do their real work in a merge, while both dice still stand.

// Calls an extra die to a free station, with fewer pips than the merged ones if it can.
class SkillSummoner : public SkillBase {
public:
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;
};

// May call an extra die of one pip.
class SkillSummonerHalf : public SkillBase {
public:
    float successPr = 0;

    void RefreshData() override { successPr = Param(kChance); }
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;

private:
    enum Slot { kChance };
};

// Pays SP for the pips that it gives up, to a merge or to an enemy.
class SkillSacrifice : public SkillBase {
public:
    int spBase = 0;

    void RefreshData() override { spBase = WholeParam(kSpPerPip); }
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;
    void RunOnAttacked(DiceGo& die) override;

private:
    enum Slot { kSpPerPip };

    void PayFor(int pips, const DiceGo& shownAt) const;
};

// Sends a rival a tough virus. In co-op it sends both lanes one that is rich in SP.
class SkillMetastasis : public SkillBase {
public:
    static constexpr float MoveSpdPVP = 0.6f;

    float hpScl = 0;
    float spScl = 0;

    void RefreshData() override;
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;

private:
    enum Slot { kHpPerPip, kSpFactor };

    void SendToBothLanes(int pips) const;
    void SendToRival(int pips) const;
};

// Bombs the leading virus of its lane.
class SkillNuclear : public SkillBase {
public:
    static constexpr float BombRadius = 1.15f;

    // The share of a boss's hit points that a pip takes, and the pips from which the bomb takes them all.
    float atkSclRule = 0;
    float mergeLvRule = 0;

    void RefreshData() override;
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;

private:
    enum Slot { kBossSharePerPip, kPipsToKillBoss };
};

// Sends an assassin to one of the other board's dice, to take a rival's pip or give a partner one.
class SkillAssassin : public SkillBase {
public:
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;
};

// The rest only mark their dice for the merge rules.

// Becomes a copy of the die that it is dropped on.
class SkillJoker : public SkillBase {};

// The same, but if it fails the copy has one pip less.
class SkillJokerHalf : public SkillBase {
public:
    float successPr = 0;

    void RefreshData() override { successPr = Pips() == 1 ? 1 : Param(kChance); }

private:
    enum Slot { kChance };
};

// Merges with any kind.
class SkillMimic : public SkillBase {};

// Trades places with the die that it is dropped on.
class SkillSwitch : public SkillBase {};

// Gives the die that it is dropped on a pip, and lets it keep its kind.
class SkillSupplement : public SkillBase {
public:
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) override;
};
