#include "sdk/local/LocalJournal.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/system/DataFolder.h"

void LocalJournal::Write(std::string_view line) const {
    std::string entry = DateTime::Now().ToString() + ' ' + std::string(line.substr(0, kMaxLineBytes));
    std::ranges::replace_if(
        entry, [](unsigned char c) { return std::iscntrl(c); }, ' ');
    entry += '\n';

    const auto file = DataFolder::Path() / fileName;
    const auto old = DataFolder::Path() / (fileName + ".old");
    std::error_code error;
    const uintmax_t size = file_size(file, error);
    if (!error && size + entry.size() > kMaxBytes) rename(file, old, error);
    // A journal keeps its mode through the rename, and an older game left both halves readable by all.
    using std::filesystem::perms;
    permissions(old, perms::group_all | perms::others_all, std::filesystem::perm_options::remove, error);
    try {
        Files::AppendOwnerOnly(file, entry);
    } catch (const std::system_error&) {
        // The line is lost, and the game goes on.
    }
}
