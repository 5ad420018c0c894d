/*
 * Keeps the chosen folder in one lasting record: SetPath fills it, Path reads it or falls back to
 * a scratch folder, and Default works out a path without storing it.
 */
#include "engine/system/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Lasting.h"

namespace {

struct ChosenDataFolder {
    std::filesystem::path path;
};

std::filesystem::path PathInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    // An unset variable yields an empty path, which is not absolute, so it is passed over just
    // like a relative one.
    if (const auto data = PathInVariable("XDG_DATA_HOME"); data.is_absolute()) return data / "pipguard";
    if (const auto home = PathInVariable("HOME"); home.is_absolute()) return home / ".local/share/pipguard";
    throw std::runtime_error("there is no home folder to keep the data in; name a folder with --data-dir");
}

const std::filesystem::path& DataFolder::Path() {
    const auto& chosen = Lasting<ChosenDataFolder>().path;
    if (!chosen.empty()) return chosen;
    static const TemporaryFolder scratch;
    return scratch.Path();
}

void DataFolder::SetPath(std::filesystem::path folder) {
    Lasting<ChosenDataFolder>().path = std::move(folder);
}
