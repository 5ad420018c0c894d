/*
 * Works out speed, hit points and SP of a virus from its row in the type table and the current
 * round, and clears a lane for the boss. The round and the base hit points are read from the
 * current battle's record at each call, so a rise applies to viruses made after it. In a duel,
 * deaths on one lane also feed the other.
 */
#include "battle/modes/rounds/RoundFighterOutMonster.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/modes/rounds/RoundBattle.h"
#include "battle/screens/views/FighterView.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

RoundBattleData& RoundFighterOutMonster::Record() {
    return Ref(BattleModule::Current<RoundBattle>())->Data();
}

float RoundFighterOutMonster::CalcuMonsterMoveSpeed(MonsterEnum kind) const {
    // The table value is a divisor: over a distance of 100, a value of 5 gives 20 and a value of
    // 10 gives 10.
    return GameConfig::Distance / MonsterMoudule::TypeData(kind).speed;
}

BigInt RoundFighterOutMonster::CalcuMonsterHP(MonsterEnum kind) const {
    const MonsterTypeDataBean& row = MonsterMoudule::TypeData(kind);
    if (row.hpFormulaType == MonsterTypeDataBean::kHpGathered) return CalcuHP_BossBig(kind, Record().round);
    return Record().outMonster.hpNormalParam1 * row.hpParam0;
}

BigInt RoundFighterOutMonster::CalcuHP_BossBig(MonsterEnum kind, int round) const {
    const MonsterTypeDataBean& row = MonsterMoudule::TypeData(kind);
    // With parameters 100 and 2, round 3 and 500 hit points left on the lane, the boss gets 100 *
    // 3 + 500 * 2 = 1300.
    return BigInt(static_cast<int64_t>(row.hpParam0) * round) + MonstersTotalHp() * row.hpParam1;
}

int RoundFighterOutMonster::CalcuMonsterSP(MonsterEnum kind) const {
    const MonsterTypeDataBean& row = MonsterMoudule::TypeData(kind);
    float sp = row.spParam0 * static_cast<float>(Record().round);
    // The cap comes before the rounding down: 1.5 a round makes 4.5 in round 3, which a cap of 4.2
    // cuts to 4.2, and the result is 4.
    if (row.spFormulaType == MonsterTypeDataBean::kSpCapped) sp = std::min(sp, row.spParam1);
    return static_cast<int>(std::floor(sp));
}

void RoundFighterOutMonster::GatherMonstersToStartPos() {
    for (VirusGo* virus : std::vector(monsters)) {
        virus->InActiveBodyCollider();
        Tween retreat = Tweens::Move(virus->node, fighter->view->path.front(), kGatherSeconds);
        retreat.OnComplete({virus, [virus] { virus->node.SetActive(false); }});
        // A virus recycled before it arrives must lose its tween, or the tween would go on moving
        // the node and then hide it in its next use.
        virus->OnNextRecycle({kUnowned, [retreat]() mutable { retreat.Kill(); }});
    }
}

void PVPFighterOutMonster::OnMonsterDead(const VirusGo&) {
    // Outside the normal fight a death sends nothing across; otherwise the boss fight, which ends
    // when the lanes are clear, would keep refilling them.
    if (Record().state != PVPBattleState::FIGHT_NORMAL) return;
    const double arrival = Time::Now() + GameConfig::OutMonsterInterval_Death;
    fighter->opponent->outMonster->EnQueueMonster(MonsterEnum::MONSTER_NORMAL, arrival);
}
