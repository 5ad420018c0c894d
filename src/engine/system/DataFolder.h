#pragma once

#include <filesystem>

// The folder that holds everything the game keeps between runs.
namespace DataFolder {

// "pipguard" below $XDG_DATA_HOME, or else below ~/.local/share.
std::filesystem::path Default();

// The folder of this run. Until one is set it is a temporary one, so that a test never touches a player's data.
const std::filesystem::path& Path();
void SetPath(std::filesystem::path folder);

}  // namespace DataFolder
