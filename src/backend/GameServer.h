#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "backend/Call.h"
#include "backend/GameStore.h"
#include "settings/Settings.h"

struct GameOperation;

// The back end's game server, seen from outside: it checks a call's signature and token, decrypts its fields, runs
// the operation as one transaction, and encrypts and signs the reply.
class GameServer {
public:
    GameServer(const Settings& settings, const std::filesystem::path& storeFile);

    // Nothing when the call is not for this service.
    std::optional<HttpResponse> Answer(const Call& call);

private:
    HttpResponse Run(const GameOperation& operation, const Call& call, UserId signer);
    // The user for whom the call is signed, or nothing when its signature is wrong.
    std::optional<UserId> Signer(const GameOperation& operation, const Call& call) const;
    nlohmann::ordered_json ReadFields(const Call& call) const;
    HttpResponse Seal(UserId signer, nlohmann::ordered_json envelope, const nlohmann::ordered_json& payload) const;
    std::string Sign(UserId signer, const HttpFields& sortedFields) const;

    Aes cipher;
    std::string signingSalt;
    GameStore store;
};
