#pragma once

#include <memory>
#include <vector>

#include "battle/lane/OutMonsterBase.h"
#include "battle/modes/rounds/PVPOutMonsterData.h"
#include "battle/modes/rounds/RoundFighterOutMonster.h"
#include "framework/tasks/CoroutineTask.h"

struct OutMonsterRuleBean;

enum class OutMonsterTimeRuleEnum { Equal, Increment };

// `num` viruses of a kind every so many seconds; never, unless that is above 0.
struct TimeGenRule {
    MonsterEnum monsterEnum{};
    float timeInterval = 0;
    int num = 0;
};

// The spawner of a battle in rounds. During the normal fight it sends viruses by timed rules and makes them tougher;
// when the time is up it gathers what is left on each lane into the round's boss.
class RoundOutMonster : public OutMonsterBase {
public:
    std::vector<TimeGenRule> timeGenRules;
    std::unique_ptr<RoundFighterOutMonster> upFighter;
    std::unique_ptr<RoundFighterOutMonster> downFighter;
    // The lanes that viruses come down.
    std::vector<Ref<RoundFighterOutMonster>> lanes;
    float hpTimerCount = 0;
    float hpTimerTarget = 0;

    virtual void Init(PVPOutMonsterData& record, Fighter& up, Fighter& down) = 0;
    void DeInit() override { StopGathering(); }

    // A normal fight begins.
    void RoundDidChange(int round);
    // For every frame of it.
    void CheckTimeGenRule();
    void CheckUpdateHP(int round);
    // The battle is paused meanwhile.
    void GatherMonsters(int round);
    bool IsGathering() const { return gathering; }
    void StopGathering();

    // The seconds between two rises of the hit points, and how much more a rise adds after round `round`.
    static float CalcuDelayTime(int round);
    static int CalcuHpIncreIncre(int round);

protected:
    template <class Lane>
    void OpenLanes(PVPOutMonsterData& record, Fighter& up, Fighter& down) {
        OutMonsterBase::Init(record);
        upFighter = std::make_unique<Lane>();
        upFighter->Init(record.upFighter, up);
        downFighter = std::make_unique<Lane>();
        downFighter->Init(record.downFighter, down);
    }
    virtual float IntervalOf(const OutMonsterRuleBean& rule, int round) const;

private:
    PVPOutMonsterData& Record() const { return static_cast<PVPOutMonsterData&>(*data); }
    void ReloadTimeGenRules(int round);

    Lease<CoroutineTask> gathering;
};

// Both lanes get the same viruses.
class PVPOutMonster : public RoundOutMonster {
public:
    void Init(PVPOutMonsterData& record, Fighter& up, Fighter& down) override;
};

// Only the player's lane gets viruses, and the normal ones come at a steady pace.
class PracticeOutMonster : public RoundOutMonster {
public:
    void Init(PVPOutMonsterData& record, Fighter& up, Fighter& down) override;

protected:
    float IntervalOf(const OutMonsterRuleBean& rule, int round) const override;
};
