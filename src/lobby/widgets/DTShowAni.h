#pragma once

#include "engine/scene/Component.h"

// Marks a node that appears with an animation. It does nothing itself.
class DTShowAni : public Component {};
