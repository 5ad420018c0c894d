#pragma once

#include <map>
#include <string>

// Finds the pooled objects, keyed timers and listeners that a battle has left behind. Make it before the battle.
class Leftovers {
public:
    // Throws a PlaytestError that names them.
    void RequireNone() const;

private:
    using Census = std::map<std::string, int>;

    static Census TakeCensus();

    Census before = TakeCensus();
};
