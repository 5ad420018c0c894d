#pragma once

#include "engine/scene/Node.h"

// The damage table, which takes the place of the upper side in practice.
void AddDamageTable(Node& parent);
