/*
 * Every ten seconds, puts three followers into the defender's own monster queue, with hit points
 * taken from the Snake's at that moment. The remaining settings are left at the queue's defaults.
 */
#include "battle/bosses/SnakeKingBoss.h"

#include "abilities/effects/Effects.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/screens/views/FighterView.h"

namespace {

constexpr float kBeckonInterval = 10;

struct Follower {
    MonsterEnum kind;
    // Of the Snake's hit points.
    float share;
};

// At 1000 hit points the followers get 100, 100 and 50; at 400 they get 40, 40 and 20.
constexpr Follower kFollowers[] = {
    {MonsterEnum::MONSTER_NORMAL, 0.1f}, {MonsterEnum::MONSTER_NORMAL, 0.1f}, {MonsterEnum::MONSTER_FAST, 0.05f}};

}  // namespace

void SnakeKingBoss::OnActivated() {
    CastEvery(kBeckonInterval, {this, &SnakeKingBoss::GenArmy});
}

void SnakeKingBoss::GenArmy() {
    BeginCast();
    ExpressionModule::ShowOn<Effect_BS_BeckonSelf>(*owner->effectNode);
    for (const Follower& follower : kFollowers) {
        Defender().outMonster->EnQueueMonster(follower.kind, owner->HP * follower.share,
                                              MonsterGenTask::Default_SP_NULL, MonsterGenTask::Default_Speed_NULL,
                                              MonsterGenTask::Default_TimePoint_Now);
    }
    // The effect marks the first point of the lane's path, which therefore must not be empty.
    ExpressionModule::ShowAt<Effect_BS_BeckonEnter>(BattleModule::EffectRoot(), Defender().view->path.front());
}
