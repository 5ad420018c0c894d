/*
 * Finds and loads the text that things are baked from, and turns a position in it into a line
 * number, so that a mistake can be reported by file and line.
 */
#include "baker/core/Source.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Files.h"

BakeError::BakeError(const std::filesystem::path& file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file.lexically_normal().string(), line, problem)) {}

Source Source::Read(const std::filesystem::path& path) {
    auto text = Files::Read(path);
    if (!text) throw BakeError(path, 1, "cannot be read");
    return {path, std::move(*text)};
}

int Source::LineAt(size_t offset) const {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (std::filesystem::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('_')) {
            // Keeps the iterator from entering an underscored folder; for a plain file this has no
            // effect.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && entry->path().extension() == extension) {
            found.push_back(entry->path());
        }
    }
    // Directories are listed in no fixed order, so sorting is what makes the result repeatable.
    std::ranges::sort(found);
    return found;
}
