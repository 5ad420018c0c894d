#pragma once

#include "battle/lane/FighterOutMonster.h"

// The mouth of a co-op lane. A virus is as tough as the spawner's record says at the moment it is released.
class PVEFighterOutMonster : public FighterOutMonster {
public:
    float CalcuMonsterMoveSpeed(MonsterEnum kind) const override;
    BigInt CalcuMonsterHP(MonsterEnum kind) const override;
    int CalcuMonsterSP(MonsterEnum kind) const override;
};
