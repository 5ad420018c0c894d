#pragma once

#include "engine/scene/Node.h"

class FighterEView;
class FighterMView;
class FighterView;

// The panels along the top and the bottom of a battle screen. Each also carries the name and the level of its side,
// which it enters in `side`.

// The lower edge of the top panel, in the screen's space.
inline constexpr float kHeaderBottom = 546;

// The slabs that they lie on. These go under the lanes, whose ends may overlap them.
void AddPanelSlabs(Node& parent, bool hasHeader);
FighterEView& AddHeader(Node& parent, FighterView& side);
FighterMView& AddDesk(Node& parent, FighterView& side);
