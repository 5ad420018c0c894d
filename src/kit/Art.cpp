/*
 * Looks up sprites in an atlas, either by a given name or by one put together from a shape and a
 * hue.
 */
#include "kit/Art.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/draw/Atlases.h"

namespace kit {

namespace {

constexpr std::string_view kAtlas = "KitAtlas";

}  // namespace

Art::Art(const char* name) : Art(kAtlas, name) {}

Art::Art(std::string_view atlas, std::string_view name) : sprite(Atlases::Get(atlas, name)) {}

Sprite SpriteOf(Shape shape, Hue hue) {
    std::string name = fmt::format("{}_{}", EnumName(shape), EnumName(hue));
    // The letter is taken as unsigned because std::tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return Atlases::Get(kAtlas, name);
}

}  // namespace kit
