#pragma once

#include "engine/scene/Node.h"

class GuideDialog;

// The pictures with which the tutorial shows what is not on the screen yet.
namespace GuidePictures {

// Dice that defend a keep against a file of viruses.
void Siege(Node& parent, Vec2 position);
// The two sides of a duel with their hearts.
void Duel(Node& parent, Vec2 position);
// Names the ends of the player's lane, and walks a virus from one to the other.
void LaneSigns(Node& parent);
// The first chest with its pieces.
void Chest(Node& parent, Vec2 position);
// Two partners at one keep.
void Partners(Node& parent, Vec2 position);
// What the signs of the co-op screen mean. Their copies are entered in `dialog`.
void CoopLegend(Node& parent, Vec2 position, GuideDialog& dialog);

}  // namespace GuidePictures
