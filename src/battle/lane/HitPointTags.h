#pragma once

#include <vector>

#include "engine/core/Ref.h"

class VirusGo;

// Every virus carries its hit points on a tag under it. In a crowd the tags would pile into a heap that nobody can
// read, so a tag that runs into one nearer the front, or into a boss's, steps aside until there is room again. The
// front of a crowd, which is what the player has to stop, always shows.
namespace HitPointTags {

// `frontFirst` is a lane as it is walked: the virus that has come furthest first.
void Space(const std::vector<Ref<VirusGo>>& frontFirst);

}  // namespace HitPointTags
