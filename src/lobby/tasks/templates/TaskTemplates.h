#pragma once

#include "engine/scene/Node.h"

// TODO(shops): the button.
inline void AddTaskButton(Node& /*parent*/, Vec2 /*position*/, Vec2 /*size*/, Node& /*piecesBox*/) {}
