#pragma once

#include "engine/scene/Node.h"

class UIGlobalCrtText;
class UIPlayerLvGrailView;
class UserBalancePanel;

// The lobby: its frame, the battle page and the pass track.
void RegisterShellTemplates();

// The player's gold and diamonds, side by side in 400 x 52.
UserBalancePanel& AddBalancePanel(Node& parent, Vec2 position);
UIGlobalCrtText& AddGlobalCrtText(Node& parent, Vec2 position, float width);
// Makes `root` a level badge over a trophy count, in 120 x 130.
UIPlayerLvGrailView& AddPlayerLvGrailView(Node& root);
