#pragma once

#include <string>
#include <string_view>

#include "app/records/PlayerDataInfo.h"

// The name under which others see the player.
class AccountInfo : public PlayerDataInfo<AccountInfo> {
public:
    static constexpr std::string_view kTypeName = "AccountInfo";
    // The rename takes no longer name, in characters.
    static constexpr int kLongestNickname = 14;

    std::string nickname;

    // A name such as a new player gets: the prefix and ten digits.
    static std::string NewNickname();

    void Fields(auto&& field) { field("nickname", nickname); }

private:
    void FillDefaults() override;
    void CheckValue() override;
};
