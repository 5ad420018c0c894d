#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Database.h"

using UserId = int64_t;

// A computer opponent as PvP reports describe it, with its record against the players.
struct ReportedOpponent {
    int64_t configId = 0;
    std::string dices;
    std::string diceLevels;
    double critMin = 0;
    double critMax = 0;
    int64_t trophies = 0;
    int64_t wins = 0;
    int64_t losses = 0;
    int64_t mistakeRate = 0;
    double operateTime = 0;
};

// What the game server remembers: accounts, the tokens and social ids that lead to them, and opponents.
class GameStore {
public:
    explicit GameStore(const std::filesystem::path& file);

    // Keeps all of `work`'s changes, or none of them when it throws.
    void Transact(const std::function<void()>& work) { database.Transact(work); }

    UserId CreateAccount();
    void SetNickname(UserId user, std::string_view nickname);
    std::string Progress(UserId user);
    void SetProgress(UserId user, std::string_view progress);

    // A new "<id>.<secret>", of which only a digest is kept. The account's other tokens stay valid.
    std::string IssueToken(UserId user);
    // The id that a token's text names, valid or not; 0 when it names none.
    static UserId ClaimedUser(std::string_view token);

    std::optional<UserId> FindByToken(std::string_view token);
    std::optional<UserId> FindBySocialId(std::string_view socialId);
    // A social id that has an owner keeps that owner: one account cannot claim another's.
    void BindSocialId(std::string_view socialId, UserId user);

    // Adds one battle to the opponent's record.
    void RecordBattle(const ReportedOpponent& opponent);
    std::vector<ReportedOpponent> OpponentsNear(int64_t trophies, int count);

private:
    Database database;
};
