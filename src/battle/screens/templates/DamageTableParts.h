#pragma once

#include "engine/scene/Node.h"

// The damage table, which takes the place of the upper side in practice.
void AddDamageTable(Node& parent);
// The lower edge of both, in the screen's space.
float DamageTableBottom();
// The balancer's table, which lies hidden over that one.
void AddPlainDamageTable(Node& parent);
