#pragma once

#include <string>
#include <string_view>

#include "app/records/PlayerDataInfo.h"

// The name under which others see the player.
class AccountInfo : public PlayerDataInfo<AccountInfo> {
public:
    static constexpr std::string_view kTypeName = "AccountInfo";

    std::string nickname;

    void Fields(auto&& field) { field("nickname", nickname); }

private:
    void FillDefaults() override;
};
