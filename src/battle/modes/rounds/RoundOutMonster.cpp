/*
 * Feeds the lanes during the normal fight and turns what is left on them into bosses at its end.
 * RoundDidChange must run first in each round, as it loads the rules and timers that the two
 * per-frame checks advance. The rule counters and the normal virus's hit points live in the
 * battle's record, while the rules and the hit point timer live here. What gets viruses is decided
 * by the list of lanes alone, which each kind of battle fills in its own way.
 */
#include "battle/modes/rounds/RoundOutMonster.h"

#include "app/config/ConfigHelper.h"
#include "app/config/GameConfig.h"
#include "app/config/Global.h"
#include "app/config/beans/OutMonsterRuleBean.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/rounds/ByRound.h"

void RoundOutMonster::RoundDidChange(int round) {
    upFighter->Reset();
    downFighter->Reset();
    hpTimerTarget = CalcuDelayTime(round);
    // Later rounds begin with a rise.
    hpTimerCount = round == 1 ? 0 : hpTimerTarget;
    ReloadTimeGenRules(round);
}

// Fills the rules and their counters in one pass, since CheckTimeGenRule pairs them by index; a
// row skipped in one list must be skipped in the other.
void RoundOutMonster::ReloadTimeGenRules(int round) {
    timeGenRules.clear();
    Record().timeIntervalCounts.clear();
    for (const OutMonsterRuleBean& row : ConfigHelper::GetConfig<OutMonsterRuleBean>()) {
        const float interval = IntervalOf(row, round);
        timeGenRules.push_back({row.monsterType, interval, row.num});
        // Normal viruses come at once, the other kinds one interval into the round.
        Record().timeIntervalCounts.push_back(row.monsterType == MonsterEnum::MONSTER_NORMAL ? interval : 0);
    }
}

float RoundOutMonster::IntervalOf(const OutMonsterRuleBean& rule, int round) const {
    return ByRound(rule.timeInterval, round);
}

void RoundOutMonster::CheckTimeGenRule() {
    // Of the rules that fall due in one frame, the last in the table wins.
    const TimeGenRule* winner = nullptr;
    for (size_t i = 0; i < timeGenRules.size(); ++i) {
        const TimeGenRule& rule = timeGenRules[i];
        float& elapsed = Record().timeIntervalCounts[i];
        elapsed += Global::deltaTime;
        if (rule.timeInterval <= 0 || elapsed < rule.timeInterval) continue;
        // Keeps the overshoot, so that the pace does not depend on the frame rate: an interval of
        // 0.8 reached at 0.85 leaves 0.05 for the next one.
        elapsed -= rule.timeInterval;
        // A rule that is overruled here has already paid its interval, so its viruses are dropped
        // for this turn, not sent later.
        winner = &rule;
    }
    for (int sent = 0; winner && sent < winner->num; ++sent) {
        for (FighterOutMonster* lane : lanes) lane->EnQueueMonster(winner->monsterEnum);
    }
}

void RoundOutMonster::CheckUpdateHP(int round) {
    hpTimerCount += Global::deltaTime;
    if (hpTimerCount < hpTimerTarget) return;
    hpTimerCount -= hpTimerTarget;
    BigInt rise = GameConfig::Data().hpBaseIncreParam0;
    // Each earlier round adds its own running sum. With a base rise of 10 and increments 1 and 2,
    // the sums for rounds 1 and 2 are 1 and 3, so a rise in round 3 is 10 + 1 + 3 = 14.
    for (int earlier = 1; earlier < round; ++earlier) rise += CalcuHpIncreIncre(earlier);
    Record().hpNormalParam1 += rise;
}

float RoundOutMonster::CalcuDelayTime(int round) {
    return ByRound(GameConfig::Data().hpBaseTimeInterval, round);
}

int RoundOutMonster::CalcuHpIncreIncre(int round) {
    int sum = 0;
    for (int r = 1; r <= round; ++r) sum += ByRound(GameConfig::Data().hpBaseIncreParam1, r);
    // Past the end of the list the last increment is added again for each further round: 1 and 2
    // give 1 + 2 + 2 = 5 for round 3.
    return sum;
}

void RoundOutMonster::GatherMonsters(int round) {
    constexpr float kBossEntranceSeconds = 0.3f;
    BattleModule::PauseBattle();
    std::vector<MonsterGenTask> bosses;
    for (RoundFighterOutMonster* lane : lanes) {
        // Reckoned while the viruses are still on the lane, because their remaining hit points go
        // into the boss and they are recycled before it appears.
        bosses.push_back({data->bossId, lane->CalcuHP_BossBig(data->bossId, round)});
        lane->GatherMonstersToStartPos();
    }
    // Takes the bosses by value, as it runs after this method has returned. The recycling has to
    // come first, or it would sweep up the new bosses too.
    const auto releaseBosses = [this, bosses] {
        for (FighterOutMonster* lane : lanes) lane->RecycleMonsters();
        for (size_t i = 0; i < lanes.size(); ++i) lanes[i]->GenMonster(bosses[i]);
    };
    // The first delay is as long as the retreat, so the viruses have reached the start before they
    // are recycled. The battle resumes 0.3 seconds after the bosses appear.
    gathering = TaskHelper::Create()
                    .Delay(RoundFighterOutMonster::kGatherSeconds)
                    .Do({this, releaseBosses})
                    .Delay(kBossEntranceSeconds)
                    .Do(BattleModule::UnPauseBattle)
                    .Execute();
}

void RoundOutMonster::StopGathering() {
    if (gathering) gathering->Stop();
}

void PVPOutMonster::Init(PVPOutMonsterData& record, Fighter& up, Fighter& down) {
    OpenLanes<PVPFighterOutMonster>(record, up, down);
    lanes = {upFighter.get(), downFighter.get()};
}

void PracticeOutMonster::Init(PVPOutMonsterData& record, Fighter& up, Fighter& down) {
    OpenLanes<PracticeFighterOutMonster>(record, up, down);
    // The upper lane is opened but not listed, so the rules, the gathering and the states pass it
    // by.
    lanes = {downFighter.get()};
}

float PracticeOutMonster::IntervalOf(const OutMonsterRuleBean& rule, int round) const {
    constexpr float kNormalInterval = 0.8f;
    // Replaces the table's interval for normal viruses in every round; the other kinds keep
    // theirs.
    return rule.monsterType == MonsterEnum::MONSTER_NORMAL ? kNormalInterval : RoundOutMonster::IntervalOf(rule, round);
}
