#pragma once

// The clearing pass around a battle: it empties the game's caches, one a frame so that no frame carries all the work.
namespace UnuseResourcesClear {

// With `isUseGC` the memory that was freed also goes back to the system.
void Clear(bool isUseGC);

}  // namespace UnuseResourcesClear
