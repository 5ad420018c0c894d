#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/enums/ABTestEnums.h"

// The part of the game's tuning that the content host may change: the A/B tests and the odds of special opponents.
namespace OnlineGameConfig {

struct Scheme {
    std::string name;
    ABTestState state = ABTestState::Random;

    void Fields(auto&& field) {
        field("name", name);
        field("state", state);
    }
};

struct ABTestConfig {
    std::vector<Scheme> schemes;

    // The group that everybody is put in, or Random.
    ABTestState GetState(ABTestType type) const;
};

// After a streak of at least `num` duels, a special opponent comes with a chance of `prob` per cent.
struct GuardSweetProb {
    uint8_t num = 0;
    uint8_t prob = 0;

    void Fields(auto&& field) {
        field("num", num);
        field("prob", prob);
    }
};

struct PVPConfig {
    // A strong opponent after wins, an easy one after losses.
    GuardSweetProb guard;
    GuardSweetProb sweet;

    void Fields(auto&& field) {
        field("guard", guard);
        field("sweet", sweet);
    }
};

struct Config {
    ABTestConfig ab_test;
    PVPConfig pvp_config;

    // Throws unless the text is a whole configuration.
    static Config FromJson(std::string_view text);
};

// Empty until FetchConfig has applied the first copy.
inline std::optional<Config> config;

void FetchConfig();
// Reports the player's groups.
void ABTestAnalytics();

}  // namespace OnlineGameConfig
