/*
 * Limits how often one kind of hit is shown on one virus, by remembering the time of the last one
 * shown.
 */
#include "abilities/effects/HitEffectHelper.h"

#include <map>
#include <utility>

#include "engine/core/Time.h"

namespace {

// When each virus last showed each kind of hit.
struct HitRecord {
    // Keyed by the virus's id and the address of the effect's pool, which stands for the kind of
    // hit.
    std::map<std::pair<int, const IPool*>, double> shownAt;
};

}  // namespace

bool HitEffectHelper::Admit(const IPool& kind, const VirusGo& virusGo, float interval) {
    const auto [entry, isFirst] = Lasting<HitRecord>().shownAt.try_emplace({virusGo.InstanceId(), &kind});
    // A refused hit does not move the stored time, so a steady stream still shows. At the default
    // interval, hits at 0, 0.1 and 0.2 seconds are shown, refused and shown.
    if (!isFirst && Time::Now() - entry->second < (interval > 0 ? interval : MIN_INTERVAL)) return false;
    entry->second = Time::Now();
    return true;
}

void HitEffectHelper::ClearRecord() {
    Lasting<HitRecord>().shownAt.clear();
}
