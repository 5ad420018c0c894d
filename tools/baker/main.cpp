// The resource baker: turns the text sources of resources/ into the files that the game loads.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "BakerPaths.h"
#include "baker/art/ArtSteps.h"
#include "baker/art/ContactSheet.h"
#include "baker/core/Bakery.h"
#include "baker/sound/SoundStep.h"
#include "baker/tables/TableSteps.h"
#include "baker/text/TextSteps.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"

namespace {

constexpr const char* kUsage = "usage: baker [--sheet OUT.png ATLAS [NAME-PREFIX]]";

void BakeEverything() {
    const BakeStep steps[] = {
        AtlasJobs, FontJobs, SoundJobs, LanguageJobs, TableJobs, TextJobs, OnlineJobs, ScreenJobs,
    };
    Bake(steps, kResourceSources, Resources::Root());
}

// Draws from the art sources rather than from baked files, so no bake has to come first. An empty
// prefix matches every name, and so keeps the whole atlas.
void WriteContactSheet(const std::string& file, const std::string& atlas, const std::string& prefix) {
    auto sprites = ReadSprites(std::filesystem::path(kResourceSources) / "art");
    std::erase_if(sprites,
                  [&](const auto& sprite) { return sprite.atlas != atlas || !sprite.name.starts_with(prefix); });
    // Without this check, a mistyped atlas or prefix would go on to draw a sheet of nothing.
    if (sprites.empty()) throw std::runtime_error(fmt::format("atlas {} has no sprite {}*", atlas, prefix));
    Files::Write(file, DrawContactSheet(sprites).ToPng());
}

}  // namespace

// The try block spans the whole function, so any standard exception, from a bad source to a wrong
// argument, ends as a message on stderr and a failing exit status that a build can notice.
int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        BakeEverything();
    } else if (words[0] == "--sheet" && (words.size() == 3 || words.size() == 4)) {
        // The prefix may be left out: three words give an empty one, four give words[3].
        WriteContactSheet(words[1], words[2], words.size() == 4 ? words[3] : "");
    } else {
        // Thrown rather than printed, so that wrong usage leaves by the same path as a failed
        // bake.
        throw std::runtime_error(kUsage);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
