#include <gtest/gtest.h>

#include "engine/window/Offscreen.h"
#include "playtest/driver/GameSession.h"
#include "support/AllocationCount.h"

TEST(StillLobbyTest, ItsFramesAllocateNothing) {
    constexpr int kFrames = 600;
    GameSession session;
    session.Launch();
    Renderer& renderer = session.Display().GetRenderer();
    const auto play = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            session.Step();
            renderer.Build();
        }
    };
    // The lobby settles, and its pictures are drawn for the first time.
    play();

    const size_t before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
}
