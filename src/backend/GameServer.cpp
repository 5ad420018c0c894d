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

}  // namespace

GameServer::GameServer(const Settings& settings, const std::filesystem::path& storeFile)
    : cipher(settings.PayloadCipher()), signingSalt(settings.gameServer.signingSalt), store(storeFile) {}

std::optional<HttpResponse> GameServer::Answer(const Call& call) {
    const GameOperation* operation = GameOperation::Find(call.path);
    if (!operation || call.isPost == (operation->kind == GameOperation::Kind::PlainGet)) return std::nullopt;
    try {
        return Run(*operation, call);
    } catch (const Refusal& refusal) {
        return Seal(call, Envelope(call, BusinessCode::Refused, refusal.what()), nullptr);
    }
}

HttpResponse GameServer::Run(const GameOperation& operation, const Call& call) {
    if (!Digest::Matches(FieldValue(call.fields, "signature"), Sign(call, call.SignedFields()))) {
        throw Refusal("The game and the server do not have the same keys.");
    }
    const GameOperation::Caller caller{call.token, store.FindByToken(call.token)};
    if (!caller.user && operation.kind != GameOperation::Kind::Login) {
        return Seal(call, Envelope(call, BusinessCode::InvalidToken, "The token is not valid."), nullptr);
    }
    HttpResponse response;
    store.Transact([&] {
        response =
            Seal(call, Envelope(call, BusinessCode::Success, "ok"), operation.run(store, caller, ReadFields(call)));
    });
    return response;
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

// Refusals are sealed too, around an empty payload, because the game believes no reply without a seal.
HttpResponse GameServer::Seal(const Call& call, nlohmann::ordered_json envelope,
                              const nlohmann::ordered_json& payload) const {
    envelope["endata"] = cipher.EncryptToBase64(payload.dump());
    HttpFields covered{{"code", envelope["code"].dump()}};
    for (const char* name : {"endata", "message", "timestamp"}) covered.emplace_back(name, envelope[name]);
    envelope["signature"] = Sign(call, covered);
    return Reply::Json(envelope.dump());
}

// The user id is never sent, so it comes from the token's text. A reply is signed with the id of its request even
// when it hands out another account, because the game checks it before it switches.
std::string GameServer::Sign(const Call& call, const HttpFields& sortedFields) const {
    std::string text;
    for (const auto& [name, value] : sortedFields) text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, value);
    return Hex::Lower(Digest::Md5(fmt::format("{}{}{}", text, signingSalt, GameStore::ClaimedUser(call.token))));
}
