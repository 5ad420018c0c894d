#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

class VirusGo;

// Searches outward from one virus of a lane, whose list has the front virus first. Gaps are measured along the lane, by
// the distance walked. A target that is not on the list counts as ahead of all the others.
namespace LaneWalk {

// Up to `count` other viruses, the nearest first. Of two that are equally near, the one ahead comes first.
std::vector<VirusGo*> Nearest(std::span<const Ref<VirusGo>> lane, const VirusGo& target, int count);
// The others whose gap is at most `reach`, taking turns ahead and behind.
std::vector<VirusGo*> Within(std::span<const Ref<VirusGo>> lane, const VirusGo& target, float reach);

}  // namespace LaneWalk
