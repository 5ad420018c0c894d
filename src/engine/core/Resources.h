#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The baked resources, which lie in the folder "resources" beside the executable. A resource is named by its path
// below that folder, such as "Config/Bean/GiftBean".
namespace Resources {

std::filesystem::path ExecutableFolder();

const std::filesystem::path& Root();
void SetRoot(std::filesystem::path folder);

// The resource's bytes, or nothing when there is no such resource.
std::optional<std::string> Read(std::string_view path);

}  // namespace Resources
