#pragma once

#include <string>
#include <string_view>
#include <vector>

// The file "settings.json" beside the executable, which holds what must not be in the source: addresses, keys and
// salts. A value is named by its path, such as "gameServer/key". A missing file or value throws, with a message that
// names it and quotes nothing from the file.
namespace SettingsFile {

std::string Text(std::string_view name);
std::vector<std::string> Texts(std::string_view name);
// A whole section, as compact JSON.
std::string Json(std::string_view name);

}  // namespace SettingsFile
