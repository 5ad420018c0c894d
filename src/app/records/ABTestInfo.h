#pragma once

#include <map>
#include <string_view>

#include "app/enums/ABTestEnums.h"
#include "app/records/PlayerDataInfo.h"

// The player's group in each A/B test: drawn once and kept, unless the online configuration puts everybody in one.
class ABTestInfo : public PlayerDataInfo<ABTestInfo> {
public:
    static constexpr std::string_view kTypeName = "ABTestInfo";

    ABTestState GetABTestState(ABTestType type) const;

    void Fields(auto&& field) { field("cache", cache); }

private:
    void CheckValue() override;

    std::map<ABTestType, ABTestState> cache;
    // The number of groups of the tests that do not have two. Not stored.
    std::map<ABTestType, int> abMaxRange;
};
