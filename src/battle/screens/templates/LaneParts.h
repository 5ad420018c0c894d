#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

// The road that the viruses walk, and what stands at its ends.

struct LaneColours {
    Color kerb, floor;
};

// Each lane is the list of its corners. Lanes that are paved together flow into one another.
void AddRoads(Node& parent, std::initializer_list<std::span<const Vec2>> lanes, LaneColours colours);
void AddPortal(Node& parent, Vec2 position);
Node& AddKeep(Node& parent, std::string name, Vec2 position, std::string_view sprite);
