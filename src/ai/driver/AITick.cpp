/*
 * Drives a fighter's behaviour tree from two named timers, a short burst and then an endless loop.
 * Start enables the tree and hands it fresh tasks before either timer is set, since both end in
 * BehaviorTick.
 */
#include "ai/driver/AITick.h"

#include "ai/driver/AITree.h"
#include "app/config/ConfigHelper.h"
#include "app/config/beans/AIPlayerIntellevelBean.h"
#include "app/timers/TimerManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterBaseData.h"
#include "battle/screens/views/FighterView.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Random.h"

namespace {

constexpr int kBurstTicks = 4;

// Most players are there at once; a few take their time.
float DrawStartDelay() {
    // A roll of 0.5 starts at once, 0.85 waits up to 5 seconds, and 0.95 waits 5 to 10.
    const float roll = Random::Value();
    if (roll <= 0.7f) return 0;
    return roll <= 0.9f ? Random::Range(0.0f, 5.0f) : Random::Range(5.0f, 10.0f);
}

}  // namespace

AITick::AITick(Fighter& fighter)
    : bt(fighter.view->btTree), timerId("AIModule_AITick_" + std::to_string(bt->InstanceId())) {
    auto& skill = fighter.data->intelLevel;
    // The default is written through the reference, so the fighter itself gets the table's first
    // skill record.
    if (!skill) skill = ConfigHelper::GetConfig<AIPlayerIntellevelBean>().front();
    tickInterval = skill->Operate;
}

void AITick::Start() {
    bt->SetEnabled(true);
    const float delay = DrawStartDelay();
    const float burstInterval = Random::Range(0.2f, 0.5f);
    bt->Wake(MakeAITree());

    const Action<> tick{this, &AITick::BehaviorTick};
    TimerManager::Start(FirstKey(), tick, delay, burstInterval, kBurstTicks);
    // The loop leaves room for the burst: with no delay and 0.4 seconds between moves, it is set
    // to 5 * 0.4 = 2 seconds.
    TimerManager::Start(LoopKey(), tick, delay + (kBurstTicks + 1) * burstInterval, tickInterval,
                        TimerManager::kEndless);
}

void AITick::Stop() {
    if (bt) bt->SetEnabled(false);
    TimerManager::Stop(FirstKey());
    TimerManager::Stop(LoopKey());
}

void AITick::SetPaused(bool isPause) {
    TimerManager::PauseOrResume(FirstKey(), isPause);
    TimerManager::PauseOrResume(LoopKey(), isPause);
}

void AITick::BehaviorTick() {
    bt->Tick();
}
