#pragma once

#include <concepts>
#include <string>

#include "abilities/effects/Effects.h"
#include "abilities/effects/Look.h"
#include "abilities/effects/templates/EffectTemplates.h"
#include "kit/Kit.h"

// What the templates of the effects are made with: their colours, the layers that many looks share, and the ways to
// register one. A die is 96 wide with its pips in the middle 60, so what stays on a die keeps to its rim. A virus has a
// radius of 25 and its hit points low down, so what stays on a virus keeps to its head.
namespace fx {

using kit::kAqua, kit::kGold, kit::kMint, kit::kRose, kit::kSky, kit::kViolet;
inline constexpr Color kEmber = Color::Hex(0xFF7A24);
inline constexpr Color kBlood = Color::Hex(0xFF3550);
inline constexpr Color kCream = Color::Hex(0xFFF3B8);
inline constexpr Color kVenom = Color::Hex(0x9BE22E);
inline constexpr Color kFrost = Color::Hex(0xBFEBFF);
inline constexpr Color kMagic = Color::Hex(0xA85CFF);
inline constexpr Color kPink = Color::Hex(0xFF7ACB);
inline constexpr Color kSmoke = Color::Hex(0xCFC8EE);
inline constexpr Color kWood = Color::Hex(0xD0904E);

// A light that is gone in the first half; a ring of light that runs out to `diameter`.
Layer Flash(float diameter, Color color);
Layer Shockwave(float diameter, Color color);
// The jagged star of a blow.
Layer Bang(float width, Color color);
// Pieces that fly out to `reach`, point first.
Layer Spray(std::string_view sprite, float width, int count, float reach, Color color = kWhite);
// Pieces that come up all over `area` and float by `rise`, one after the other.
Layer Motes(std::string_view sprite, float width, int count, Vec2 area, float rise, Color color = kWhite);
// A picture that jumps up, says what has happened, and goes.
Layer Sign(std::string_view sprite, float width, Vec2 at = {});
// Light round the edge of a die.
Layer Rim(Color color);

Sprite EffectSprite(std::string_view name);
EffectAnimation& AddAnimation(Node& parent, std::string name, Look look, Vec2 position = {});
// A part that its effect switches on when the time has come.
EffectAnimation& AddHiddenAnimation(Node& parent, std::string name, Look look, Vec2 position = {});

void RegisterTemplate(std::string_view typeName, Template build);

// An effect with parts of its own to wire.
template <class T>
void Register(void (*build)(T&)) {
    RegisterTemplate(T::kTypeName, [build](Node& root) { build(root.Add<T>()); });
}

enum class Pose { Upright, AnyAngle };
void Dress(ExpressionEffect& effect, Look look, Pose pose);

// An effect that is one look. Unless that is endless, the effect lasts as long as the look.
template <class T>
void Register(Look (*look)(), Pose pose = Pose::Upright) {
    RegisterTemplate(T::kTypeName, [look, pose](Node& root) { Dress(root.Add<T>(), look(), pose); });
}

}  // namespace fx
