#pragma once

#include "engine/scene/Node.h"

// The badge of the collection's tab.
void AddUpgradeableHint(Node& tab, Vec2 position);

// The card, and the dialogs about one die.
void RegisterCardTemplates();
