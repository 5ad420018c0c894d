#pragma once

#include <string_view>

// How the lobby's screens tell the tutorial that the player has done what it asked.
namespace GuideProgress {

// Reports a step to the analytics, with the suffix of the player's test group.
void Log(std::string_view event);
// If the tutorial is at step `from`: reports it, saves step `to`, and has the guide show that.
bool AdvanceLesson(int from, int to, std::string_view event);

}  // namespace GuideProgress
