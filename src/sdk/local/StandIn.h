#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"

// What the local stand-ins have in common.
namespace StandIn {

// The dialog layer of a stand-in's own screens, above all that the game may have opened to wait for them.
inline constexpr int kDialogLayer = 9;

// The install value that the attribution stand-in gives as the install's id.
inline constexpr std::string_view kInstallIdName = "InstallId";

// A random GUID that is made the first time it is asked for and then lasts as long as the install. One of another form,
// as a damaged store leaves it, is made anew.
std::string InstallValue(std::string_view name);
// The line with the install id shortened wherever it appears, for a journal.
std::string WithShortInstallId(std::string_view line);

// Answers in the next frame, because no real SDK answers inside the call.
void AnswerLater(Action<> answer);

}  // namespace StandIn
