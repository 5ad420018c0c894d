#pragma once

#include "engine/scene/Node.h"

// TODO(shops): the three shops.
inline void BuildShopPage(Node& /*content*/) {}
