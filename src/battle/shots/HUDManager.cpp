/*
 * Takes damage numbers from the pool, places them over what was hit, and limits how often one
 * virus gets one. The overload for a virus does the limiting and passes its position to the other,
 * which shows a number at every call. Deactivation returns the numbers still showing under this
 * parent.
 */
#include "battle/shots/HUDManager.h"

#include "battle/lane/VirusGo.h"
#include "battle/shots/HUD.h"
#include "engine/core/Time.h"
#include "framework/pools/PoolHelper.h"

namespace {

constexpr int kPreparedNumbers = 20;
// Raising this makes the largest number taller, so kNumberReach must follow.
constexpr float kCriticalNumberScale = 1.5f;
// Half the height of the largest number, with a little room.
constexpr float kNumberReach = 24;

}  // namespace

void HUDManager::OnCreated() {
    instance = this;
    if (!parent) parent = node;
    PoolHelper::InitPool<HUD>(HUD::kFolder).Prepare(kPreparedNumbers);
}

void HUDManager::SetCeiling(float edge) {
    ceiling = edge - kNumberReach;
}

void HUDManager::OnDeactivated() {
    for (HUD* number : PoolHelper::GetShowingItems<HUD>()) {
        if (number->node.Parent() == parent) number->ReturnToPool();
    }
}

void HUDManager::ShowDamage(const BigInt& damage, const VirusGo& virusGo, bool isCritical) {
    if (virusGo.isRecycled) return;
    const auto [entry, isFirst] = record.try_emplace(virusGo.InstanceId());
    // A skipped hit leaves the stored time alone: of hits at 1.00, 1.06 and 1.12, the first and
    // third show.
    if (!isFirst && static_cast<float>(Time::Now() - entry->second) < MIN_INTERVAL) return;
    entry->second = Time::Now();
    ShowDamage(damage, virusGo.node.WorldPosition(), isCritical);
}

void HUDManager::ShowDamage(const BigInt& damage, Vec2 targetPosition, bool critical) {
    auto& number = PoolHelper::Pop<HUD>();
    number.node.SetParent(*parent);
    number.node.SetWorldPosition(targetPosition).SetScale(critical ? kCriticalNumberScale : 1).SetActive(true);
    // Comes last, as it reads the position that the node has under its new parent.
    number.SetDamage(damage, critical, ceiling);
}
