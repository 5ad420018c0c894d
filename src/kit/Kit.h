#pragma once

// Everything that a template needs to make a screen. A builder takes the parent, the new node's name and its position
// from the parent's centre, and returns the component that a dialog's field wants; its `node` is the way to the rest.

#include "engine/scene/Node.h"
#include "kit/Buttons.h"
#include "kit/Fields.h"
#include "kit/Gauges.h"
#include "kit/Idle.h"
#include "kit/Labels.h"
#include "kit/Pictures.h"
#include "kit/Surfaces.h"
