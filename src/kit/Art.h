#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"
#include "kit/Theme.h"

namespace kit {

// The picture on a widget: a name in "KitAtlas" such as "gold", an atlas and a name such as {"ItemAtlas", "5"}, a
// sprite, or {} for a picture that code fills in later. `build/baker --sheet kit.png KitAtlas` shows the kit's.
struct Art {
    Sprite sprite;

    Art() = default;
    Art(Sprite sprite) : sprite(sprite) {}
    Art(const char* name);
    Art(std::string_view atlas, std::string_view name);
};

// The shapes that come in every hue.
enum class Shape { Button, Card, Bar, Badge, Ribbon };

Sprite SpriteOf(Shape shape, Hue hue);

}  // namespace kit
