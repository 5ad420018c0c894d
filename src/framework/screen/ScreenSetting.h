#pragma once

// The screen that the layouts are authored for. The resource "ScreenSetting" holds the three numbers, in this order.
struct ScreenSetting {
    float idealScreenSizeMin = 750;
    float idealScreenSizeMax = 1334;
    // The weight of the height against the width in the canvas's scale.
    float defaultMatch = 0.5f;

    static const ScreenSetting& Instance();
};
