#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/records/PlayerDataInfo.h"

// The player's account on the game server.
class ServerInfo : public PlayerDataInfo<ServerInfo> {
public:
    static constexpr std::string_view kTypeName = "ServerInfo";
    // Until the first login.
    static constexpr int64_t Default_UserId = 0;

    int64_t userId = Default_UserId;
    // The account's token. It must never reach a log.
    std::string authorization;
    // Empty until the account is linked.
    std::string facebookID;

    void Fields(auto&& field) {
        field("userId", userId);
        field("authorization", authorization);
        field("facebookID", facebookID);
    }

private:
    void CheckValue() override;
};
