/*
 * Keeps the root folder in one lasting object, which starts out as "resources" beside the
 * executable that Linux reports through /proc/self/exe; Read resolves its path against whatever
 * SetRoot stored last.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Lasting.h"

namespace {

struct ResourceFolder {
    std::filesystem::path root = Resources::ExecutableFolder() / "resources";
};

}  // namespace

std::filesystem::path Resources::ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const std::filesystem::path& Resources::Root() {
    return Lasting<ResourceFolder>().root;
}

void Resources::SetRoot(std::filesystem::path folder) {
    Lasting<ResourceFolder>().root = std::move(folder);
}

std::optional<std::string> Resources::Read(std::string_view path) {
    return Files::Read(Root() / path);
}
