#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"

// Ties the player's account to a social login, behind a spinner. Each step goes on to its end even if the dialog that
// began it has gone, since the server has made the change by then.
namespace AccountLink {

// Logs in and links. When the login belongs to another account already, it asks whether to switch to that.
void Begin();
// Switches this device to the account that the login belongs to.
void SwitchTo(int64_t userId, const std::string& facebookID, Action<> onSwitched);

}  // namespace AccountLink
