/*
 * Takes life from a virus and handles its death. A hit is scaled, counted, shown and then
 * subtracted; when nothing is left, the kill is reported and the virus returns to its pool with
 * ATTACK as the reason. An outright kill skips the counting and the report, and Recovery works the
 * other way by raising HP.
 */
#include "abilities/buffs/AfflictionBuffs.h"
#include "app/tasks/TaskModule.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/HUDManager.h"
#include "battle/stats/DPSModule.h"
#include "engine/core/Random.h"

namespace {

constexpr float kRecoveryFactor = 1.25f;

}  // namespace

void VirusGo::Hurt(BigInt damage, DiceEnum diceEnum, Fighter& hurtFrom, float crtPr) {
    if (!enermy || willRecycle || damage <= 0) return;
    if (const auto* cracked = GetBuff<MonsterBuffCrack>()) damage *= cracked->crack + 1;
    const bool isCritical = crtPr > Random::Value();
    if (isCritical) damage *= enermy->data->crt;

    // Statistics get only the life really lost, while the number on screen is the whole blow: 100
    // damage on 30 HP counts 30, shows 100 and leaves 0.
    const BigInt dealt = std::min(damage, HP);
    if (DPSManager* statistics = DPSModule::Instance().KeptFor(hurtFrom.isMe)) statistics->TrackDamage(dealt, diceEnum);
    ShowHit(damage, isCritical);
    SetHP(HP - dealt);
    if (HP > 0) return;

    // The report reads enermy and its opponent's lane, so it comes before the virus leaves.
    ReportKill(hurtFrom);
    ReturnToPool(DeathReasonEnum::ATTACK);
}

bool VirusGo::HurtOnDeath(float deathPr) {
    if (deathPr <= 0 || !enermy || willRecycle || deathPr <= Random::Value()) return false;
    ReturnToPool(DeathReasonEnum::ATTACK);
    return true;
}

void VirusGo::Recovery() {
    SetHP(HP * kRecoveryFactor);
}

void VirusGo::ShowHit(const BigInt& damage, bool isCritical) const {
    HUDManager::instance->ShowDamage(damage, *this, isCritical);
}

void VirusGo::ReportKill(const Fighter& killer) const {
    // On the stretch that partners share, the player is credited whoever strikes last.
    const bool isShared = BattleModule::Is(BattleType::TEAMWORK_NORMAL) &&
                          std::ranges::count(enermy->opponent->Lane(), this, &Ref<VirusGo>::Get) > 0;
    if (!killer.isMe && !isShared) return;

    TaskModule& tasks = TaskModule::Instance();
    const TaskBattleType battleType = TaskModule::taskBattleType();
    tasks.OnTaskProcess(isBigBoss ? TaskType::KillBossVirus : TaskType::KillVirus, battleType, ToInt(monsterEnum));
    tasks.OnTaskProcess(TaskType::KillAnyVirus, battleType);
}
