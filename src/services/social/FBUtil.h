#pragma once

#include <string>

#include "engine/core/Action.h"

// Who the player is to the social network.
struct FBUserInfo {
    std::string name;
    std::string id;
    std::string picAddress;
    std::string email;
    std::string token;

    bool operator==(const FBUserInfo&) const = default;
    bool IsDefault() const { return *this == FBUserInfo(); }
};

// The social login, by which an account is linked and found again on another device.
namespace FBUtil {

// `call` hears false and an empty record when the player cancels or the login fails.
void Login(Action<bool, const FBUserInfo&> call);

}  // namespace FBUtil
