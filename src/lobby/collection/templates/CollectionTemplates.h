#pragma once

#include "engine/scene/Node.h"

// `page` is as large as the canvas; the lobby's bars cover its top and its bottom.
void BuildCollectionPage(Node& page);
