#pragma once

#include "engine/scene/Node.h"
#include "lobby/collection/MainDialog_View1.h"

// TODO(cards): the page.
inline void BuildCollectionPage(Node& page) {
    page.Add<MainDialog_View1>();
}
