#pragma once

#include <string_view>

// The scene that the game starts with.
inline constexpr std::string_view kLaunchSceneName = "Launch";

// The game's two scenes, the launch screen, and the notice that ends a run whose token has expired.
void RegisterLaunchTemplates();
