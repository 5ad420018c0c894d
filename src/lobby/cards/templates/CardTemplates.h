#pragma once

#include "engine/scene/Node.h"

// TODO(cards): the badge of the collection's tab.
inline void AddUpgradeableHint(Node& /*tab*/, Vec2 /*position*/) {}
