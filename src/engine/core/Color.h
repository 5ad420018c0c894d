/*
 * Holds colours as four floats whose factories, blends and comparisons can all run at compile
 * time.
 */
#pragma once

#include <cstdint>

// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Color::Hex(0xFFB02E)
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than the mask, and bits above the lowest 24 are ignored. 0xFFB02E
        // splits into 255, 176 and 46, which gives about 1, 0.69 and 0.18.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        // Nothing clamps t, so a value outside 0 to 1 runs past the two ends.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
