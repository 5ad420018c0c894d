/*
 * Runs an endless one-second timer for a virus inside the cloud, from its entry until it leaves,
 * is recycled or the field ends.
 */
#include "abilities/fields/kinds/InfectField.h"

#include <fmt/core.h>

#include "abilities/effects/Effects.h"
#include "app/timers/TimerManager.h"
#include "battle/lane/VirusGo.h"

namespace {

constexpr float kInfectionSeconds = 1;

}  // namespace

void MagicFieldGoInfect::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    ExpressionModule::ShowAt<Effect_P_Infect>(node, targetPos);
}

void MagicFieldInfect::Init(MagicFieldGo& fieldGo, int damage, float critChance) {
    LingeringField::Init(fieldGo);
    damageInfect = damage;
    crtPr = critChance;
}

void MagicFieldInfect::OnEnterHurtTrigger(VirusGo& virus) {
    virusGos.emplace_back(virus);
    const auto tick = [this, victim = Ref(virus)] { Strike(*victim, damageInfect, crtPr); };
    // The first blow falls at once, the next ones after 1, 2 and 3 seconds, and so on.
    TimerManager::Start(TimerKey(virus), {this, tick}, 0, kInfectionSeconds, TimerManager::kEndless);
}

void MagicFieldInfect::OnExitHurtTrigger(VirusGo& virus) {
    TimerManager::Stop(TimerKey(virus));
    RemoveEntry(virus);
}

void MagicFieldInfect::OnVirusGoRecycle(VirusGo& virus) {
    // The event tells of recycled viruses in general, so a timer is stopped only for one that was
    // listed here.
    if (std::erase(virusGos, &virus) > 0) TimerManager::Stop(TimerKey(virus));
}

void MagicFieldInfect::DeInit() {
    // Must come before the base's DeInit, which empties the list and clears the field pointer that
    // TimerKey reads.
    for (const auto& virus : virusGos) TimerManager::Stop(TimerKey(*virus));
    LingeringField::DeInit();
}

std::string MagicFieldInfect::TimerKey(const VirusGo& virus) const {
    // Both ids are needed: two clouds over one virus would otherwise share a timer.
    return fmt::format("MagicFieldInfect_{}_{}", magicFieldGo->InstanceId(), virus.InstanceId());
}
