/*
 * Gives the bosses a shared casting rhythm: the skill repeats on one timer, and a cast marks the
 * boss as casting until a second timer clears the mark one second later. The two timers have
 * different keys, so that neither replaces the other.
 */
#include "battle/bosses/BossGo.h"

#include "app/timers/TimerManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "lobby/widgets/MonoBehaverExtension.h"

namespace {

constexpr float kCastSeconds = 1;

}  // namespace

void BossGo::OnCreated() {
    instanceID = MonoBehaverExtension::GetTimerKey(*this);
    owner = node.Require<VirusGo>();
}

void BossGo::OnDeactivated() {
    // The timer that would clear the flag is stopped below, so it has to be cleared by hand.
    isSFing = false;
    TimerManager::Stop(instanceID);
    TimerManager::Stop(CastTimerKey());
}

void BossGo::CastEvery(float seconds, Action<> skill) const {
    TimerManager::Start(instanceID, std::move(skill), kFirstCastSeconds, seconds, TimerManager::kEndless);
}

void BossGo::BeginCast() {
    SetCasting(true);
    TimerManager::Start(CastTimerKey(), {this, [this] { SetCasting(false); }}, kCastSeconds);
}

void BossGo::SetCasting(bool value) {
    isSFing = value;
    owner->RefreshMoveSpeed();
}

Fighter& BossGo::Defender() const {
    return *owner->enermy;
}

std::vector<DiceGo*> BossGo::DefendingDice() const {
    return {Defender().diceGos.begin(), Defender().diceGos.end()};
}
