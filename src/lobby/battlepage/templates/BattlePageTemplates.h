#pragma once

#include "engine/scene/Node.h"

void BuildBattlePage(Node& root);

// The keep at dusk with its guards, and the viruses that peep over its wall. The wall's top edge is at `position`.
void AddKeepScene(Node& parent, Vec2 position);
