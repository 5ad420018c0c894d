#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"

// What the local stand-ins have in common.
namespace StandIn {

// The dialog layer of a stand-in's own screens, above all that the game may have opened to wait for them.
inline constexpr int kDialogLayer = 9;

// A random GUID that is made the first time it is asked for and then lasts as long as the install.
std::string InstallValue(std::string_view name);

// Answers in the next frame, because no real SDK answers inside the call.
void AnswerLater(Action<> answer);

}  // namespace StandIn
