#pragma once

// The switch for rating computer players against each other. The game never turns it on; the playtest driver does.
namespace EloKit {

// The lower side is played by the computer too, and so keeps damage statistics as the upper side does.
inline bool isRuning = false;

}  // namespace EloKit
