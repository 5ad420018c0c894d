#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/Settings.h"

// A reply of the game server, encrypted and signed by the reference tools as the server does it, for the user whose id
// the game holds.
std::string SealedReply(const Settings::GameServer& keys, int64_t userId, int code, std::string_view message,
                        std::string_view payload);
