#pragma once

#include <string>
#include <string_view>

// The cloud save: a copy of the player's progress that the game server keeps for a linked account.
namespace UserProgressTools {

// In game seconds.
inline constexpr float MIN_INTERVAL = 15;
inline constexpr float AUTO_SAVE_INTERVAL = 120;

// The records as one JSON text; empty when that fails.
std::string GetUserProgress();

// Does nothing unless the account is linked; unforced, also nothing soon after the last upload.
void SaveProgress(bool isForce);
void StartAutoSave();

// Replaces the local progress with a cloud copy. Unless forced, a copy that this device wrote is left alone unchecked,
// for the next upload takes its place. A copy whose only faults the records' own check mends without loss is restored,
// mended. One that this version refuses gives false, changes nothing, and tells the crash-report log why; unless it
// was forced, and so is another account's, it also ends the uploads of this run, which would overwrite it. So does a
// restore that failed halfway.
bool CoverUserProgress(std::string_view data, bool isForce);

}  // namespace UserProgressTools
