#pragma once

#include <string_view>

class GameSession;

// What a player does on a battle screen, done with the pointer.
namespace BattleMoves {

// Leaves time for the guard against double taps.
void Press(GameSession& session, std::string_view button, int times = 1);
// Drags a die onto another of its kind and pips. False when the board has no such pair.
bool MergeAPair(GameSession& session);

}  // namespace BattleMoves
