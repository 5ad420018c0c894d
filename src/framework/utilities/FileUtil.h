#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The pieces of a path, and the files of a folder. A "/" or "." that is the very first character separates nothing.
namespace FileUtil {

std::string_view GetShortName(std::string_view path);
std::string_view GetShortNameNoSuffix(std::string_view path);
std::string_view GetSuffix(std::string_view path);

// Enters each file's name under its full path.
void GetFiles(const std::filesystem::path& path, std::map<std::string, std::string>& result, bool recursion);

}  // namespace FileUtil
