#pragma once

#include "engine/scene/Node.h"

class MainDialog_View2;

// The strip of gifts, 734 x 284.
void AddPassTrack(MainDialog_View2& page, Vec2 position);

// The rising rewards.
void RegisterPassTemplates();
