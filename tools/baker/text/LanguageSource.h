#pragma once

#include <filesystem>
#include <map>
#include <string>

// The texts of one language by id, from all the files of its folder. A line is "id Name text", with "-" for a text
// that the code does not name. Throws BakeError on a malformed line, and on an id or a name that is used twice.
std::map<int, std::string> ReadLanguage(const std::filesystem::path& folder);
