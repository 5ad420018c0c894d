#pragma once

#include <cstdint>

class Collider;

// Finds which areas and bodies have met or parted, on every fixed tick. Exits are told before enters, and each in the
// order in which the areas, then the bodies, were switched on.
namespace Triggers {

// For the frame loop.
void Step();

// For colliders, as they start and stop running. Add gives the number of the spell.
uint64_t Add(Collider& collider);
void Remove(Collider& collider);

}  // namespace Triggers
