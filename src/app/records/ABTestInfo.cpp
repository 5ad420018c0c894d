#include "app/records/ABTestInfo.h"

#include "app/online/OnlineGameConfig.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

ABTestState ABTestInfo::GetABTestState(ABTestType type) const {
    // This test is over, and its first group won.
    if (type == ABTestType::AB_GuidePlan) return ABTestState::A;

    const auto& online = OnlineGameConfig::config;
    const ABTestState imposed = online ? online->ab_test.GetState(type) : ABTestState::Random;
    return imposed != ABTestState::Random ? imposed : cache.at(type);
}

void ABTestInfo::CheckValue() {
    constexpr int kUsualGroups = 2;
    for (const ABTestType type : EnumValues<ABTestType>()) {
        if (cache.contains(type)) continue;
        const int groups = abMaxRange.contains(type) ? abMaxRange.at(type) : kUsualGroups;
        cache[type] = static_cast<ABTestState>(Random::Range(1, groups + 1));
    }
}
