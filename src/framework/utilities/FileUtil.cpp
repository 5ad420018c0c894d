#include "framework/utilities/FileUtil.h"

#include <optional>

namespace {

std::optional<size_t> LastSeparator(std::string_view text, char separator) {
    const size_t position = text.rfind(separator);
    return position == 0 || position == std::string_view::npos ? std::nullopt : std::optional(position);
}

}  // namespace

std::string_view FileUtil::GetShortName(std::string_view path) {
    const auto slash = LastSeparator(path, '/');
    return slash ? path.substr(*slash + 1) : path;
}

std::string_view FileUtil::GetShortNameNoSuffix(std::string_view path) {
    const std::string_view name = GetShortName(path);
    return name.substr(0, LastSeparator(name, '.').value_or(name.size()));
}

std::string_view FileUtil::GetSuffix(std::string_view path) {
    const auto dot = LastSeparator(path, '.');
    return dot ? path.substr(*dot + 1) : std::string_view();
}

void FileUtil::GetFiles(const std::filesystem::path& path, std::map<std::string, std::string>& result, bool recursion) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(path))) {
        if (entry.is_regular_file()) result[entry.path()] = entry.path().filename();
        if (recursion && entry.is_directory() && !entry.is_symlink()) GetFiles(entry.path(), result, true);
    }
}
