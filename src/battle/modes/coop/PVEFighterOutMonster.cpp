/*
 * Works out the speed, life and pay of a virus for a co-op lane. Speed depends on the kind alone,
 * while life and pay come from the current battle's spawner record, whose hpBase and boss counters
 * PVEOutMonster raises before it queues a virus.
 */
#include "battle/modes/coop/PVEFighterOutMonster.h"

#include <algorithm>

#include "battle/core/BattleModule.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/modes/coop/PVEBattle.h"

namespace {

const PVEOutMonsterData& SpawnerRecord() {
    return Ref(BattleModule::Current<PVEBattle>())->Data().outMonster;
}

// A larger figure means a slower virus, as the lane's length is divided by it.
float SecondsPerLane(MonsterEnum kind) {
    if (MonsterMoudule::IsBigBossMonster(kind)) return 29;
    switch (kind) {
        case MonsterEnum::MONSTER_FAST: return 9;
        case MonsterEnum::MONSTER_BOSS_TINY: return 21;
        case MonsterEnum::MONSTER_METASTASIS: return 26;
        default: return 13;
    }
}

}  // namespace

float PVEFighterOutMonster::CalcuMonsterMoveSpeed(MonsterEnum kind) const {
    return GameConfig::PVE_DISTANCE / SecondsPerLane(kind);
}

BigInt PVEFighterOutMonster::CalcuMonsterHP(MonsterEnum kind) const {
    // In normal viruses: a fast one, and the first boss of each size. Each later boss is worth more.
    constexpr float kFast = 0.5f, kFirstTinyBoss = 5, kFirstBigBoss = 10;
    const PVEOutMonsterData& record = SpawnerRecord();
    // The spawner has already counted this boss, so number starts at 1: the third tiny boss has
    // hpBase times (2 * step + 5).
    const auto ofBoss = [&](int number, float first, float step) {
        return record.hpBase * (static_cast<float>(number - 1) * step + first);
    };
    if (MonsterMoudule::IsBigBossMonster(kind)) {
        return ofBoss(record.numBigBoss, kFirstBigBoss, GameConfig::PVE_MONSTER_HP_BOSS_BIG_PARAM);
    }
    if (kind == MonsterEnum::MONSTER_BOSS_TINY) {
        return ofBoss(record.numTinyBoss, kFirstTinyBoss, GameConfig::PVE_MONSTER_HP_BOSS_TINY_PARAM);
    }
    return kind == MonsterEnum::MONSTER_FAST ? record.hpBase * kFast : record.hpBase;
}

int PVEFighterOutMonster::CalcuMonsterSP(MonsterEnum kind) const {
    // The pay rises by a step with each big boss, five times.
    constexpr int kMaxSteps = 5, kNormalStep = 10, kTinyBossStep = 50, kBigBossStep = 100;
    // A big boss is itself in this count and other kinds are not, hence the 1 added for them:
    // after two big bosses a normal virus pays 30, while the second big boss pays 200.
    const int bosses = SpawnerRecord().numBigBoss;
    if (MonsterMoudule::IsBigBossMonster(kind)) return std::min(bosses, kMaxSteps) * kBigBossStep;
    return std::min(bosses + 1, kMaxSteps) * (kind == MonsterEnum::MONSTER_BOSS_TINY ? kTinyBossStep : kNormalStep);
}
