#pragma once

#include "engine/scene/Node.h"

void RegisterTaskTemplates();

// `piecesBox` is the button's neighbour, which moves to the middle while tasks are locked.
void AddTaskButton(Node& parent, Vec2 position, Vec2 size, Node& piecesBox);
