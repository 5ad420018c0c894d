/*
 * Decides a player's group in a test: a fixed answer for a finished one, else the group imposed
 * online, else the stored draw. CheckValue fills and mends those draws.
 */
#include "app/records/ABTestInfo.h"

#include "app/online/OnlineGameConfig.h"
#include "app/records/RecordCheck.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

ABTestState ABTestInfo::GetABTestState(ABTestType type) const {
    // This test is over, and its first group won.
    if (type == ABTestType::AB_GuidePlan) return ABTestState::A;

    const auto& online = OnlineGameConfig::config;
    const ABTestState imposed = online ? online->ab_test.GetState(type) : ABTestState::Random;
    // `at` throws for a test without a draw, so CheckValue must have run first.
    return imposed != ABTestState::Random ? imposed : cache.at(type);
}

// A group that the test does not have is drawn again, like a missing one.
void ABTestInfo::CheckValue() {
    constexpr int kUsualGroups = 2;
    RecordCheck check(PrefsKey());
    for (const ABTestType type : EnumValues<ABTestType>()) {
        // Groups count from 1: in a test of two, a stored 1 or 2 stays and a 3 is drawn again.
        const int groups = abMaxRange.contains(type) ? abMaxRange.at(type) : kUsualGroups;
        const auto found = cache.find(type);
        if (found == cache.end()) {
            // A missing draw is filled without a report to `check`.
            cache[type] = static_cast<ABTestState>(Random::Range(1, groups + 1));
        } else if (const int group = ToInt(found->second);
                   !check.Holds(group >= 1 && group <= groups, "an unknown group of a test: {} in group {}",
                                EnumName(type), group)) {
            found->second = static_cast<ABTestState>(Random::Range(1, groups + 1));
        }
    }
    ReportMended(check);
}
