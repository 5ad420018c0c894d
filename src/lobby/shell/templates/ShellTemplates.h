#pragma once

#include "engine/scene/Node.h"

class UIGlobalCrtText;
class UIPlayerLvGrailView;
class UserBalancePanel;

// The lobby: its frame, the battle page and the pass track.
void RegisterShellTemplates();

// The player's gold and diamonds, under the panel of a dialog that spends them.
UserBalancePanel& AddBalancePanel(Node& dialogPanel);
UIGlobalCrtText& AddGlobalCrtText(Node& parent, Vec2 position, float width);
// Makes `root` a level badge over a trophy count, in 120 x 130.
UIPlayerLvGrailView& AddPlayerLvGrailView(Node& root);
