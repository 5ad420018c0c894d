#pragma once

#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"

// Puts an empty folder in the place of the baked resources, for a test that brings its own.
class TemporaryResources {
public:
    TemporaryResources() { Resources::SetRoot(folder.Path()); }

    void Write(std::string_view path, std::string_view bytes) const { Files::Write(folder.Path() / path, bytes); }

private:
    TemporaryFolder folder;
};
