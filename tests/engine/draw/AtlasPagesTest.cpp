#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/draw/AtlasPages.h"
#include "support/TemporaryResources.h"

namespace {

// A red square of 8 by 8.
constexpr std::string_view kTinyPage(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08\x06\x00\x00"
    "\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x1f\x66\x18\x19\x0a\x00\xc2"
    "\xd7\x7f\x81\x2f\x71\xe0\x01\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

// Whether SDL can still turn decoded sound into the mixer's format once the pages have been decoded.
bool ConvertsSoundAfterDecodingPages() {
    { const AtlasPages pages; }
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 2, 44100, AUDIO_F32SYS, 2, 48000);
    if (!stream) return false;
    SDL_FreeAudioStream(stream);
    return true;
}

// SDL sizes up the processor once, on first use, and keeps what it found for the rest of the run; the pages' decoders
// are among its first users. So each try is a process of its own in which SDL has not looked yet, and many small
// pages make many decoders start together, as they do when several games start at once on a busy machine.
TEST(AtlasPagesTest, DecodingThePagesLeavesSoundConversionWhole) {
    constexpr int kPages = 16;
    constexpr int kTries = 200;
    const TemporaryResources resources;
    std::string atlas;
    for (int page = 0; page < kPages; ++page) {
        resources.Write(fmt::format("SpriteAtlas/page{}.png", page), kTinyPage);
        atlas += fmt::format("square{0} {0} 0 0 8 8 1 0 0 0 0\n", page);
    }
    // Only the pages that an atlas names are decoded.
    resources.Write("SpriteAtlas/Squares", atlas);
    int failed = 0;
    for (int i = 0; i < kTries; ++i) {
        const pid_t child = fork();
        if (child == 0) _exit(ConvertsSoundAfterDecodingPages() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        failed += status != 0;
    }
    EXPECT_EQ(failed, 0) << "of " << kTries;
}

}  // namespace
