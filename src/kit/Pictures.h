#pragma once

#include <string>

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "kit/Art.h"

// Pictures, and the light that sets them off. None of them catches the pointer.
namespace kit {

// Covers `size`, or has the sprite's own size. A sliced sprite keeps its corners.
Image& Picture(Node& parent, std::string name, Vec2 position, Art art, Vec2 size = {}, Color tint = kWhite);
// Fits a square, whatever the proportions of the sprites that it is given.
Image& Icon(Node& parent, std::string name, Vec2 position, Art art, float side);

Image& Glow(Node& parent, Vec2 position, float diameter, Color tint);
// Slowly turning rays over a glow, for whatever has just been won.
Node& Rays(Node& parent, Vec2 position, float diameter, Color tint = kGold);
// A few twinkling stars around the edge of an area.
Node& Sparkles(Node& parent, Vec2 position, Vec2 area);

Image& RedDot(Node& parent, std::string name, Vec2 position);
Image& Spinner(Node& parent, std::string name, Vec2 position);
// A tapping hand whose fingertip is at the node's position.
Node& Hand(Node& parent, std::string name, Vec2 position);

}  // namespace kit
