#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the game server answers with. The fields have the names they travel under.

struct LoginResult {
    int user_id = 0;
    std::string authorization;
    // A cloud save, or empty.
    std::string progress;

    void Fields(auto&& field) {
        field("user_id", user_id);
        field("authorization", authorization);
        field("progress", progress);
    }
};

// An account on the server; the player's own record is also called UserInfo.
namespace GameLogic {
struct UserInfo {
    int64_t user_id = 0;
    std::string authorization;
    std::string progress;

    void Fields(auto&& field) {
        field("user_id", user_id);
        field("authorization", authorization);
        field("progress", progress);
    }
};
}  // namespace GameLogic

struct BindFacebookResult {
    // The social id already belongs to another account, which is `old`.
    bool has_old = false;
    std::optional<GameLogic::UserInfo> old;

    void Fields(auto&& field) {
        field("has_old", has_old);
        field("old", old);
    }
};

struct OldResult {
    std::optional<GameLogic::UserInfo> old;

    void Fields(auto&& field) { field("old", old); }
};

// An opponent that the server knows. Its dice and their levels are numbers joined by "|".
struct AIPlayerConfigItem {
    int64_t config_id = 0;
    std::string dices;
    std::string dice_lvs;
    float crt_min = 0;
    float crt_max = 0;
    int grail_num = 0;
    int win_num = 0;
    int lose_num = 0;
    int mistake_rate = 0;
    float operate_time = 0;

    static bool GrailCompare(const AIPlayerConfigItem& a, const AIPlayerConfigItem& b) {
        return a.grail_num < b.grail_num;
    }

    void Fields(auto&& field) {
        field("config_id", config_id);
        field("dices", dices);
        field("dice_lvs", dice_lvs);
        field("crt_min", crt_min);
        field("crt_max", crt_max);
        field("grail_num", grail_num);
        field("win_num", win_num);
        field("lose_num", lose_num);
        field("mistake_rate", mistake_rate);
        field("operate_time", operate_time);
    }
};

struct AIPlayerConfigResult {
    std::vector<AIPlayerConfigItem> items;

    void Fields(auto&& field) { field("items", items); }
};
