/*
 * Gives the upper fighter a ticking computer player, and the lower one too when EloKit is on.
 * StartAI builds a tick per side, and stopping and pausing go to whichever ticks exist. EndAI
 * keeps the stopped ticks, which the next StartAI replaces.
 */
#include "ai/driver/AIModule.h"

#include "ai/driver/EloKit.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "battle/screens/views/FighterView.h"
#include "engine/behaviour/BehaviourTree.h"

namespace {

void StartTick(std::unique_ptr<AITick>& tick, Fighter& fighter) {
    if (tick) DropAtFrameEnd(std::move(tick));
    tick = std::make_unique<AITick>(fighter);
    tick->Start();
}

}  // namespace

void AIModule::StartAI() {
    // The flag is set on the first call, so later ones return here until EndAI clears it.
    if (std::exchange(isStart, true)) return;
    const auto& fighters = FighterModule::Instance();
    StartTick(upAiTick, *fighters.upFighter);
    if (EloKit::isRuning) StartTick(downAiTick, *fighters.downFighter);
}

void AIModule::EndAI() {
    isStart = false;
    ForEachTick(&AITick::Stop);
}

void AIModule::PauseAI() {
    ForEachTick(&AITick::Pause);
}

void AIModule::UnPauseAI() {
    ForEachTick(&AITick::UnPause);
}

Fighter& AIModule::GetFighterById(int instanceId) const {
    const auto& fighters = FighterModule::Instance();
    // In practice the upper side is not shown.
    const FighterView* upView = fighters.upFighter->view;
    const bool isUp = upView && upView->btTree && upView->btTree->node.InstanceId() == instanceId;
    return isUp ? *fighters.upFighter : *fighters.downFighter;
}

void AIModule::ForEachTick(void (AITick::*operation)()) {
    for (AITick* tick : {upAiTick.get(), downAiTick.get()}) {
        // The lower side has no tick unless StartAI once ran with EloKit on.
        if (tick) (tick->*operation)();
    }
}
