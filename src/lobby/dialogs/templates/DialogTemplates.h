#pragma once

#include "engine/core/Math.h"
#include "kit/Theme.h"

class LoadingBar;
class Node;

// The dialog root, the open and close curves, and the dialogs that any screen may open.
void RegisterDialogTemplates();

// The wide bar of the launch and loading screens, with its percentage.
LoadingBar& AddLoadingBar(Node& parent, Vec2 position, kit::Hue hue = kit::Hue::Yellow);
