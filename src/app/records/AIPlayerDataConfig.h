#pragma once

#include <optional>
#include <string_view>

#include "app/records/PlayerDataInfo.h"
#include "services/server/ServerResults.h"

// The opponents that the game server has listed. The list does not outlive the run.
class AIPlayerDataConfig : public PlayerDataInfo<AIPlayerDataConfig> {
public:
    static constexpr std::string_view kTypeName = "AIPlayerDataConfig";

    std::optional<AIPlayerConfigResult> data;

    void Fields(auto&& field) { field("data", data); }

private:
    void CheckValue() override { data.reset(); }
};
