#pragma once

#include <string>

#include "engine/scene/Node.h"

// The red "NEW" on a die that the player has not looked at yet.
Node& AddNewTag(Node& parent, std::string name, Vec2 position);
// The badge of the collection's tab.
void AddUpgradeableHint(Node& tab, Vec2 position);

// The card, and the dialogs about one die.
void RegisterCardTemplates();
