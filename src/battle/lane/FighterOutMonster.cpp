/*
 * Takes requests for viruses and turns them into pooled VirusGo objects on one lane. A request
 * either waits in the queue until CheckGenMonsterAndGen releases it, or goes straight to
 * GenMonster. There the gaps in the request are filled from the mode's own formulas, and SetVirus
 * reports the virus to the defending fighter.
 */
#include "battle/lane/FighterOutMonster.h"

#include "app/config/Global.h"
#include "app/number/BigIntExtension.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "engine/core/Time.h"
#include "framework/extensions/ValueExtension.h"
#include "framework/pools/PoolHelper.h"

namespace {

VirusGo& PopVirus(MonsterEnum kind) {
    const std::string& name = MonsterMoudule::TypeData(kind).prefabName;
    return PoolHelper::InitPool<VirusGo>(name, VirusGo::kFolder).Pop(name);
}

}  // namespace

void FighterOutMonster::Init(FighterOutMonsterData& record, Fighter& defender) {
    data = record;
    record.controller = this;
    fighter = defender;
    defender.outMonster = this;
    Reset();
}

void FighterOutMonster::DeInit() {
    // The sweep comes first, while data and fighter are still set, because returning viruses
    // report to their fighter.
    RecycleMonsters();
    Reset();
    data = nullptr;
    fighter = nullptr;
}

void FighterOutMonster::EnQueueMonster(MonsterEnum monsterEnum, double timePoint) {
    EnQueueMonster(monsterEnum, MonsterGenTask::Default_HP_NULL, MonsterGenTask::Default_SP_NULL,
                   MonsterGenTask::Default_Speed_NULL, timePoint);
}

void FighterOutMonster::EnQueueMonster(MonsterEnum monsterEnum, const BigInt& hp, int sp, float speed,
                                       double timePoint) {
    const MonsterGenTask task{monsterEnum, hp, sp, speed, timePoint};
    if (monsterEnum == MonsterEnum::MONSTER_NORMAL || BattleModule::Is(BattleType::TEAMWORK_NORMAL)) {
        monsterQueueNormal.push_back(task);
    } else {
        // This path ignores both timePoint and the gap.
        GenMonster(task);
    }
}

void FighterOutMonster::CheckGenMonsterAndGen() {
    if (timeIntervalSync > 0) timeIntervalSync -= Global::deltaTime;
    if (timeIntervalSync > 0 || monsterQueueNormal.empty()) return;
    // Only the front is looked at, so a request with a late time holds up those behind it.
    if (monsterQueueNormal.front().timePoint > Time::Now()) return;

    // Taken out by value, since a reference to the front would dangle after the pop.
    const MonsterGenTask task = std::move(monsterQueueNormal.front());
    monsterQueueNormal.pop_front();
    GenMonster(task);
    timeIntervalSync = GameConfig::OutMonsterInterval_Sync;
}

VirusGo& FighterOutMonster::GenMonster(const MonsterGenTask& task) {
    const MonsterEnum kind = task.monsterEnum;
    // Zero means that the request leaves the value open. With hp 500, sp 0 and speed 0, the 500
    // stays and the other two are calculated for the kind.
    const bool hasSpeed = !FloatExtension::Eq(task.speed, MonsterGenTask::Default_Speed_NULL);
    const float speed = hasSpeed ? task.speed : CalcuMonsterMoveSpeed(kind);
    const BigInt hp = task.hp != MonsterGenTask::Default_HP_NULL ? task.hp : CalcuMonsterHP(kind);
    const int sp = task.sp != MonsterGenTask::Default_SP_NULL ? task.sp : CalcuMonsterSP(kind);

    VirusGo& virus = PopVirus(kind);
    virus.node.SetScale(1);
    virus.SetVirus(*fighter, kind, hp, sp, speed);
    return virus;
}

void FighterOutMonster::Reset() {
    timeIntervalSync = 0;
    RecycleMonsterQueueNormal();
}

void FighterOutMonster::RecycleMonsters() {
    // Each entry leaves the list before its virus is returned, so the loop ends even when a virus
    // is skipped, and changes to the list during the return do no harm.
    while (!monsters.empty()) {
        VirusGo* virus = monsters.back();
        monsters.pop_back();
        // The battle may be stopping because of a virus that is on its way out already.
        if (virus && !virus->isRecycled && !virus->willRecycle)
            virus->ReturnToPool(VirusGo::DeathReasonEnum::SystemRecycle);
    }
}

BigInt FighterOutMonster::MonstersTotalHp() const {
    return BigIntExtension::Sum(monsters, &VirusGo::HP);
}
