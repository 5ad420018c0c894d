/*
 * Ties a buff to its virus and undoes that tie, timer included, when the buff goes back to its
 * pool.
 */
#include "abilities/buffs/MonsterBuff.h"

#include <fmt/format.h>

#include "app/timers/TimerManager.h"
#include "battle/lane/VirusGo.h"

void MonsterBuff::Init(VirusGo& virus) {
    virusGo = virus;
    virus.AddBuff(*this);
}

void MonsterBuff::DeInit() {
    if (!timerKey.empty()) TimerManager::Stop(timerKey);
    timerKey.clear();
    if (virusGo) virusGo->RemoveBuff(*this);
    virusGo = nullptr;
}

void MonsterBuff::StartTimer(std::string_view className, Action<> action, float delay, float interval, int loopNum) {
    // On a virus with id 42 a poison gets the key "MonsterBuffPoison_42", so the same buff on two
    // viruses runs two separate timers. virusGo must be set by now.
    timerKey = fmt::format("{}_{}", className, virusGo->InstanceId());
    TimerManager::Start(timerKey, std::move(action), delay, interval, loopNum);
}

void MovementBuff::OnBuffStart() {
    virusGo->RefreshMoveSpeed();
}

void MovementBuff::DeInit() {
    // The base clears virusGo, so the virus is remembered here. Its speed is worked out only after
    // the buff has left the list, or the buff would still hold it back.
    VirusGo* released = virusGo;
    MonsterBuff::DeInit();
    if (released) released->RefreshMoveSpeed();
}
