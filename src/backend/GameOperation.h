#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "backend/GameStore.h"

// What the game server does behind each of its paths, once the envelope is off.
struct GameOperation {
    // Who is asking. Only a login may come without a known user.
    struct Caller {
        std::string_view token;
        std::optional<UserId> user;
    };

    enum class Kind { Login, EncryptedPost, PlainGet };

    // Null for a path that the game server does not have.
    static const GameOperation* Find(std::string_view path);

    std::string_view path;
    Kind kind;
    // Gives the reply's payload, or throws a Refusal.
    nlohmann::ordered_json (*run)(GameStore& store, const Caller& caller, const nlohmann::ordered_json& fields);
};
