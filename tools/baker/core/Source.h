#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A mistake in a resource's source, worded as a compiler would: "file:line: problem".
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, int line, std::string_view problem);
};

// A file that something is baked from.
struct Source {
    std::filesystem::path path;
    std::string text;

    static Source Read(const std::filesystem::path& path);

    // The line that holds the character at `offset`, counted from 1.
    int LineAt(size_t offset) const;
};

// The files below `folder` with this extension, sorted. A file or folder whose name starts with an underscore is only
// a part of other sources, and is left out.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, std::string_view extension);
