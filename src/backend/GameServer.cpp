#include "backend/GameServer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/GameOperation.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"

namespace {

enum class BusinessCode {
    Success = 0,
    // The game shows the reply's message.
    Refused = 10601,
    // The game stops and can only be quit.
    InvalidToken = 20203,
};

nlohmann::ordered_json Envelope(const Call& call, BusinessCode code, std::string_view message) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(call.time).time_since_epoch().count();
    return {{"code", code}, {"message", message}, {"timestamp", std::to_string(seconds)}};
}

// Whom a game signs for before its first login.
constexpr UserId kNoUser = 0;

}  // namespace

GameServer::GameServer(const Settings& settings, const std::filesystem::path& storeFile)
    : cipher(settings.PayloadCipher()), signingSalt(settings.gameServer.signingSalt), store(storeFile) {}

std::optional<HttpResponse> GameServer::Answer(const Call& call) {
    const GameOperation* operation = GameOperation::Find(call.path);
    if (!operation || call.isPost == (operation->kind == GameOperation::Kind::PlainGet)) return std::nullopt;
    const std::optional<UserId> signer = Signer(*operation, call);
    if (!signer) {
        const std::string_view words = "The game and the server do not have the same keys.";
        return Seal(GameStore::ClaimedUser(call.token), Envelope(call, BusinessCode::Refused, words), nullptr);
    }
    try {
        return Run(*operation, call, *signer);
    } catch (const Refusal& refusal) {
        return Seal(*signer, Envelope(call, BusinessCode::Refused, refusal.what()), nullptr);
    }
}

HttpResponse GameServer::Run(const GameOperation& operation, const Call& call, UserId signer) {
    const GameOperation::Caller caller{call.token, store.FindByToken(call.token)};
    if (!caller.user && operation.kind != GameOperation::Kind::Login) {
        return Seal(signer, Envelope(call, BusinessCode::InvalidToken, "The token is not valid."), nullptr);
    }
    HttpResponse response;
    store.Transact([&] {
        const auto payload = operation.run(store, caller, ReadFields(call));
        response = Seal(signer, Envelope(call, BusinessCode::Success, "ok"), payload);
    });
    return response;
}

// The user id is never sent, so a request is signed for the user whom its token's text names. A login may also be
// signed for no user (0), as by a game that has yet to learn its id: the id is no secret, and a game whose stored id
// has gone wrong could otherwise never log in again.
std::optional<UserId> GameServer::Signer(const GameOperation& operation, const Call& call) const {
    const HttpFields signedFields = call.SignedFields();
    const std::string signature = FieldValue(call.fields, "signature");
    for (const UserId user : {GameStore::ClaimedUser(call.token), kNoUser}) {
        if (Digest::Matches(signature, Sign(user, signedFields))) return user;
        if (operation.kind != GameOperation::Kind::Login) break;
    }
    return std::nullopt;
}

nlohmann::ordered_json GameServer::ReadFields(const Call& call) const {
    if (!call.isPost) return nlohmann::ordered_json::object_t(call.fields.begin(), call.fields.end());
    // No operation has nested fields, and copying a deep nest would overflow the stack.
    const auto keepFlat = [](int depth, auto, const auto&) { return depth <= 1; };
    try {
        return nlohmann::ordered_json::parse(cipher.DecryptFromBase64(FieldValue(call.fields, "data")), keepFlat);
    } catch (const std::exception&) {
        throw Refusal("The server cannot read the request.");
    }
}

// Refusals are sealed too, around an empty payload, because the game believes no reply without a seal. A reply is
// signed for the user of its request even when it hands out another account, because the game checks it before it
// switches.
HttpResponse GameServer::Seal(UserId signer, nlohmann::ordered_json envelope,
                              const nlohmann::ordered_json& payload) const {
    envelope["endata"] = cipher.EncryptToBase64(payload.dump());
    HttpFields covered{{"code", envelope["code"].dump()}};
    for (const char* name : {"endata", "message", "timestamp"}) covered.emplace_back(name, envelope[name]);
    envelope["signature"] = Sign(signer, covered);
    return Reply::Json(envelope.dump());
}

std::string GameServer::Sign(UserId signer, const HttpFields& sortedFields) const {
    std::string text;
    for (const auto& [name, value] : sortedFields) text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, value);
    return Hex::Lower(Digest::Md5(fmt::format("{}{}{}", text, signingSalt, signer)));
}
