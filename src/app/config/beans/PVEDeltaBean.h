#pragma once

#include <string_view>

// How one co-op wave toughens the viruses. The first row is wave 1, and the last row's `delta` serves all later waves.
struct PVEDeltaBean {
    static constexpr std::string_view kTypeName = "PVEDeltaBean";
    static constexpr int kNoReset = -1;

    int wave = 0;
    // Added to the hit points that each virus has more than the one before it.
    int delta = 0;
    // The hit points of the wave's first virus, or kNoReset.
    int hpreset = 0;

    void Fields(auto&& field) {
        field("wave", wave);
        field("delta", delta);
        field("hpreset", hpreset);
    }
};
