/*
 * Keeps accounts, token digests, social ids and opponent records in one SQL database. An account's
 * row must exist before its nickname or progress is set, because those are plain updates that
 * change nothing for an unknown id. Tokens and social ids have tables of their own that point to
 * an account, so several of each may lead to the same one. The methods here open no transaction
 * themselves; a caller groups their steps with Transact.
 */
#include "backend/GameStore.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/SecureRandom.h"

namespace {

constexpr UserId kFirstUserId = 100001;
constexpr size_t kTokenSecretBytes = 32;

// The column order of opponents matters: RecordBattle fills the columns and OpponentsNear reads
// them by position.
constexpr const char* kGameStoreSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, nickname TEXT DEFAULT '', progress TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account INTEGER NOT NULL);
-- Installs have led to no account for a while, and older stores still hold them.
DROP TABLE IF EXISTS installs;
CREATE TABLE IF NOT EXISTS social_ids (id TEXT PRIMARY KEY, account INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS opponents (id INTEGER PRIMARY KEY, dices TEXT, dice_levels TEXT, crit_min REAL,
    crit_max REAL, trophies INTEGER, wins INTEGER, losses INTEGER, mistake_rate INTEGER, operate_time REAL);
)";

// IssueToken and FindByToken must hash alike, or tokens already issued would no longer be found.
std::string TokenDigest(std::string_view token) {
    return Hex::Lower(Digest::Sha256(token));
}

std::optional<UserId> FirstUser(Database::Rows rows) {
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
}

}  // namespace

GameStore::GameStore(const std::filesystem::path& file) : database(file, kGameStoreSchema) {}

UserId GameStore::CreateAccount() {
    // The max of an empty table is null, so the first account gets 100001; once 100001 and 100002
    // exist, the next is 100003. The id is read and inserted in two statements, so both belong in
    // one transaction.
    const UserId user = *FirstUser(database.Query("SELECT coalesce(max(id) + 1, ?) FROM accounts", kFirstUserId));
    database.Run("INSERT INTO accounts (id) VALUES (?)", user);
    return user;
}

void GameStore::SetNickname(UserId user, std::string_view nickname) {
    database.Run("UPDATE accounts SET nickname = ? WHERE id = ?", nickname, user);
}

std::string GameStore::Progress(UserId user) {
    auto rows = database.Query("SELECT progress FROM accounts WHERE id = ?", user);
    return rows.Next() ? rows.Text(0) : "";
}

void GameStore::SetProgress(UserId user, std::string_view progress) {
    database.Run("UPDATE accounts SET progress = ? WHERE id = ?", progress, user);
}

std::string GameStore::IssueToken(UserId user) {
    // The 32 random bytes become 64 hex digits after the dot. The id in front lets ClaimedUser
    // name the account without a query.
    const std::string token = fmt::format("{}.{}", user, Hex::Lower(SecureRandom::Bytes(kTokenSecretBytes)));
    database.Run("INSERT INTO tokens VALUES (?, ?)", TokenDigest(token), user);
    return token;
}

UserId GameStore::ClaimedUser(std::string_view token) {
    UserId user = 0;
    const char* end = std::from_chars(token.begin(), token.end(), user).ptr;
    // The number must end at a dot: "100001.ab" gives 100001, while "100001" and "abc" give 0. A
    // number too large for the type leaves user at 0.
    return end != token.end() && *end == '.' ? user : 0;
}

std::optional<UserId> GameStore::FindByToken(std::string_view token) {
    return FirstUser(database.Query("SELECT account FROM tokens WHERE digest = ?", TokenDigest(token)));
}

std::optional<UserId> GameStore::FindBySocialId(std::string_view socialId) {
    return FirstUser(database.Query("SELECT account FROM social_ids WHERE id = ?", socialId));
}

void GameStore::BindSocialId(std::string_view socialId, UserId user) {
    // An ignored insert is not reported, so the caller has to look up the owner afterwards, as
    // TryBind does.
    database.Run("INSERT OR IGNORE INTO social_ids VALUES (?, ?)", socialId, user);
}

void GameStore::RecordBattle(const ReportedOpponent& opponent) {
    // For a known id the crit range only widens and the wins and losses add up, while the other
    // columns take the latest report. A stored range of 0.2 to 0.3 becomes 0.2 to 0.5 after a
    // battle with 0.5.
    database.Run(R"(INSERT INTO opponents VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT DO UPDATE SET
                    dices = ?2, dice_levels = ?3, crit_min = min(crit_min, ?4), crit_max = max(crit_max, ?5),
                    trophies = ?6, wins = wins + ?7, losses = losses + ?8, mistake_rate = ?9, operate_time = ?10)",
                 opponent.configId, opponent.dices, opponent.diceLevels, opponent.critMin, opponent.critMax,
                 opponent.trophies, opponent.wins, opponent.losses, opponent.mistakeRate, opponent.operateTime);
}

std::vector<ReportedOpponent> GameStore::OpponentsNear(int64_t trophies, int count) {
    std::vector<ReportedOpponent> opponents;
    // Around 100 trophies, opponents with 90 and 110 are equally near, and the lower id comes
    // first, which keeps the order repeatable.
    auto rows = database.Query("SELECT * FROM opponents ORDER BY abs(trophies - ?), id LIMIT ?", trophies, count);
    while (rows.Next()) {
        opponents.push_back({rows.Integer(0), rows.Text(1), rows.Text(2), rows.Real(3), rows.Real(4), rows.Integer(5),
                             rows.Integer(6), rows.Integer(7), rows.Integer(8), rows.Real(9)});
    }
    return opponents;
}
