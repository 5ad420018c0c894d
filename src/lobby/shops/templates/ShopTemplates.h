#pragma once

#include "engine/scene/Node.h"

void RegisterShopTemplates();

// The three shops, one under the other in a list that fills `content`.
void BuildShopPage(Node& content);
