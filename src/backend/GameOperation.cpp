#include "backend/GameOperation.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/Call.h"

namespace {

using Payload = nlohmann::ordered_json;
using Caller = GameOperation::Caller;

constexpr size_t kMaxFieldBytes = 256;
// A full collection with every pass node and task takes a small part of this.
constexpr size_t kMaxProgressBytes = 256 << 10;
constexpr int kOpponentListLength = 20;

[[noreturn]] void RefuseField(std::string_view name) {
    throw Refusal(fmt::format("The server cannot accept this {}.", name));
}

const Payload& Field(const Payload& fields, const char* name, bool (Payload::*isOfType)() const noexcept) {
    const auto found = fields.find(name);
    if (found == fields.end() || !((*found).*isOfType)()) RefuseField(name);
    return *found;
}

std::string TextField(const Payload& fields, const char* name, size_t maxBytes = kMaxFieldBytes) {
    std::string text = Field(fields, name, &Payload::is_string);
    if (text.size() > maxBytes) RefuseField(name);
    return text;
}

std::string FilledField(const Payload& fields, const char* name) {
    std::string text = TextField(fields, name);
    if (text.empty()) RefuseField(name);
    return text;
}

template <std::integral T>
T IntegerField(const Payload& fields, const char* name) {
    const int64_t value = Field(fields, name, &Payload::is_number_integer);
    if (!std::in_range<T>(value)) RefuseField(name);
    return static_cast<T>(value);
}

double RealField(const Payload& fields, const char* name) {
    return Field(fields, name, &Payload::is_number);
}

Payload DescribeAccount(GameStore& store, UserId user, std::string_view token) {
    return {{"user_id", user}, {"authorization", token}, {"progress", store.Progress(user)}};
}

// Only the token picks the account. The install id and the social id come without proof, and the install id is no
// secret: the game sends it to the analytics back end and with its ad events. A login without a known token therefore
// starts a new account, as the first login of an install does, and the game then offers its social sign-in again: a
// player who reinstalls, or whose token is lost, gets the old account back by linking again. An unknown token is no
// error: it is what every install holds after the server has lost its data, and refusing it would lock the player out
// for good.
Payload LogIn(GameStore& store, const Caller& caller, const Payload& fields) {
    // Checked as every field is, though no account depends on them.
    FilledField(fields, "appsflyer_id");
    TextField(fields, "facebook_id");
    const UserId user = caller.user ? *caller.user : store.CreateAccount();
    store.SetNickname(user, TextField(fields, "nickname"));
    return DescribeAccount(store, user, caller.user ? std::string(caller.token) : store.IssueToken(user));
}

Payload ChangeNickname(GameStore& store, const Caller& caller, const Payload& fields) {
    store.SetNickname(*caller.user, FilledField(fields, "nickname"));
    return true;
}

Payload TryBind(GameStore& store, const Caller& caller, const Payload& fields) {
    const std::string socialId = FilledField(fields, "facebook_id");
    store.BindSocialId(socialId, *caller.user);
    const UserId owner = *store.FindBySocialId(socialId);
    if (owner == caller.user) return {{"has_old", false}, {"old", nullptr}};
    // The token waits until the player has chosen that account.
    return {{"has_old", true}, {"old", DescribeAccount(store, owner, "")}};
}

// The caller's present token stays valid: the game keeps it when it cannot use the old account's progress.
Payload ChooseOldAccount(GameStore& store, const Caller&, const Payload& fields) {
    const auto old = IntegerField<UserId>(fields, "old_user_id");
    if (store.FindBySocialId(FilledField(fields, "facebook_id")) != old) {
        throw Refusal("That account is not linked to this sign-in.");
    }
    return {{"old", DescribeAccount(store, old, store.IssueToken(old))}};
}

Payload SaveProgress(GameStore& store, const Caller& caller, const Payload& fields) {
    const std::string progress = TextField(fields, "progress", kMaxProgressBytes);
    if (!progress.empty()) store.SetProgress(*caller.user, progress);
    return true;
}

Payload RecordPvpResult(GameStore& store, const Caller&, const Payload& fields) {
    const bool hasWon = IntegerField<int>(fields, "config_num_change") > 0;
    const double crit = RealField(fields, "config_crt");
    store.RecordBattle({.configId = IntegerField<int64_t>(fields, "config_id"),
                        .dices = TextField(fields, "config_dices"),
                        .diceLevels = TextField(fields, "config_dice_lvs"),
                        .critMin = crit,
                        .critMax = crit,
                        .trophies = IntegerField<int>(fields, "config_grail_num"),
                        .wins = hasWon ? 1 : 0,
                        .losses = hasWon ? 0 : 1,
                        .mistakeRate = IntegerField<int>(fields, "config_mistake_rate"),
                        .operateTime = RealField(fields, "config_operate_time")});
    return true;
}

// The opponents that have been reported, nearest to the player's trophies first.
Payload ListOpponents(GameStore& store, const Caller&, const Payload& fields) {
    const std::string num = FilledField(fields, "num");
    int trophies = 0;
    const auto [end, error] = std::from_chars(num.data(), num.data() + num.size(), trophies);
    if (error != std::errc() || *end != '\0') RefuseField("num");

    Payload items = Payload::array();
    for (const ReportedOpponent& opponent : store.OpponentsNear(trophies, kOpponentListLength)) {
        items.push_back({{"config_id", opponent.configId},
                         {"dices", opponent.dices},
                         {"dice_lvs", opponent.diceLevels},
                         {"crt_min", opponent.critMin},
                         {"crt_max", opponent.critMax},
                         {"grail_num", opponent.trophies},
                         {"win_num", opponent.wins},
                         {"lose_num", opponent.losses},
                         {"mistake_rate", opponent.mistakeRate},
                         {"operate_time", opponent.operateTime}});
    }
    return {{"items", items}};
}

}  // namespace

const GameOperation* GameOperation::Find(std::string_view path) {
    static constexpr GameOperation kOperations[] = {
        {"/api/v2/user/login", Kind::Login, LogIn},
        {"/api/v1/user/nickname", Kind::EncryptedPost, ChangeNickname},
        {"/api/v1/user/facebook/trybind", Kind::EncryptedPost, TryBind},
        {"/api/v1/user/facebook/choose", Kind::EncryptedPost, ChooseOldAccount},
        {"/api/v1/game/save", Kind::EncryptedPost, SaveProgress},
        {"/api/v1/pvpa/event/result", Kind::EncryptedPost, RecordPvpResult},
        {"/api/v1/pvpa/config", Kind::PlainGet, ListOpponents},
    };
    const auto found = std::ranges::find(kOperations, path, &GameOperation::path);
    return found == std::end(kOperations) ? nullptr : found;
}
