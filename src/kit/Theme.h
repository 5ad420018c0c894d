#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Text.h"

// The game's look in numbers: ink outlines, bevelled saturated shapes on deep indigo, outlined white type.
namespace kit {

inline constexpr Color kInk = Color::Hex(0x14112B);
inline constexpr Color kShade = Color::Hex(0x080616, 0.78f);
inline constexpr Color kLilac = Color::Hex(0xB9B4EE);
inline constexpr Color kGold = Color::Hex(0xFFCF3D);
inline constexpr Color kMint = Color::Hex(0x4FE383);
inline constexpr Color kAqua = Color::Hex(0x2FE0D0);
inline constexpr Color kSky = Color::Hex(0x6CC4FF);
inline constexpr Color kViolet = Color::Hex(0xB790FF);
inline constexpr Color kRose = Color::Hex(0xFF6B84);

// The colours in which buttons, cards, bars and badges are drawn. Ribbons come in all but the last three.
enum class Hue { Yellow, Green, Blue, Teal, Red, Orange, Purple, Pink, Slate, Grey, Indigo, White };

// A way to set type. Variations chain: kit::kBody.Left().Tinted(kit::kGold).
struct TextStyle {
    float size;
    Color color = kWhite;
    TextAlign align = TextAlign::Centre;

    constexpr TextStyle Left() const { return {size, color, TextAlign::Left}; }
    constexpr TextStyle Right() const { return {size, color, TextAlign::Right}; }
    constexpr TextStyle Tinted(Color tint) const { return {size, tint, align}; }
    constexpr TextStyle Sized(float emSize) const { return {emSize, color, align}; }
};

inline constexpr TextStyle kDisplay{64};
inline constexpr TextStyle kTitle{42};
inline constexpr TextStyle kHeading{34};
inline constexpr TextStyle kBody{28};
inline constexpr TextStyle kSmall{22};
// What names a value or adds a remark, and must not compete with it.
inline constexpr TextStyle kNote{24, kLilac};

// What a button is for decides its colour. Variations chain: kit::kConfirm.Sized({200, 80}).
struct ButtonStyle {
    Hue hue;
    Vec2 size;

    constexpr ButtonStyle Sized(Vec2 newSize) const { return {hue, newSize}; }
    constexpr ButtonStyle Coloured(Hue newHue) const { return {newHue, size}; }
};

inline constexpr ButtonStyle kPrimary{Hue::Yellow, {340, 124}};
inline constexpr ButtonStyle kConfirm{Hue::Green, {250, 96}};
inline constexpr ButtonStyle kNeutral{Hue::Blue, {250, 96}};
inline constexpr ButtonStyle kCancel{Hue::Slate, {250, 96}};
inline constexpr ButtonStyle kDanger{Hue::Red, {250, 96}};
inline constexpr ButtonStyle kTool{Hue::Slate, {72, 74}};

}  // namespace kit
