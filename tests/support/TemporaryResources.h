#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"

// Puts an empty folder in the place of the baked resources, for a test that brings its own; or a copy of the baked
// ones, for a test that breaks a few of them.
class TemporaryResources {
public:
    TemporaryResources() { Resources::SetRoot(folder.Path()); }

    // The copy's files are links to `baked`'s until they are written or removed, which leaves `baked` as it is.
    explicit TemporaryResources(const std::filesystem::path& baked) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
            const auto copy = folder.Path() / entry.path().lexically_relative(baked);
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy);
            } else {
                std::filesystem::create_symlink(entry.path(), copy);
            }
        }
        Resources::SetRoot(folder.Path());
    }

    // Replaces a link rather than writing through it.
    void Write(std::string_view path, std::string_view bytes) const { Files::Write(folder.Path() / path, bytes); }
    void Remove(std::string_view path) const { std::filesystem::remove(folder.Path() / path); }

private:
    TemporaryFolder folder;
};
