#pragma once

#include <deque>
#include <vector>

#include "battle/lane/MonsterGenTask.h"
#include "battle/lane/OutMonsterBaseData.h"

class Fighter;
class VirusGo;

// The mouth of one lane. It turns requests into viruses, with a gap between one and the next, and lists those that are
// on the lane. How strong, fast and valuable a virus is depends on the mode.
class FighterOutMonster : public Object {
public:
    Ref<FighterOutMonsterData> data;
    Ref<Fighter> fighter;
    // Seconds until the queue may release again.
    float timeIntervalSync = 0;
    std::deque<MonsterGenTask> monsterQueueNormal;
    // The fighter keeps this list, the front virus first.
    std::vector<Ref<VirusGo>> monsters;

    void Init(FighterOutMonsterData& record, Fighter& defender);
    void DeInit();

    // Outside co-op only normal viruses wait their turn: any other kind appears at once.
    void EnQueueMonster(MonsterEnum monsterEnum, double timePoint = MonsterGenTask::Default_TimePoint_Now);
    void EnQueueMonster(MonsterEnum monsterEnum, const BigInt& hp, int sp, float speed, double timePoint);
    // Releases at most one request; for every frame of a fight.
    void CheckGenMonsterAndGen();
    VirusGo& GenMonster(const MonsterGenTask& task);

    void RecycleMonsterQueueNormal() { monsterQueueNormal.clear(); }
    // Forgets the queue and its gap.
    void Reset();
    // Sweeps the lane, which pays nobody.
    void RecycleMonsters();
    // No virus walks, and none waits.
    bool IsClear() const { return monsters.empty() && monsterQueueNormal.empty(); }
    BigInt MonstersTotalHp() const;

    // In world units a second.
    virtual float CalcuMonsterMoveSpeed(MonsterEnum kind) const = 0;
    virtual BigInt CalcuMonsterHP(MonsterEnum kind) const = 0;
    virtual int CalcuMonsterSP(MonsterEnum kind) const = 0;
    // A virus of this lane was killed or has arrived.
    virtual void OnMonsterDead(const VirusGo&) {}
};
