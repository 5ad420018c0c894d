/*
 * Renders a red line offscreen and reads single pixels back to tell whether its points count from
 * the world's origin or the node's.
 */
#include "engine/animation/Line.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"

namespace {

using LineTest = EngineTest;

TEST_F(LineTest, PointsAreInTheWorldOrInTheNodesOwnSpace) {
    Offscreen screen;
    auto& line = stage.AddChild("bolt", {0, -300}).Add<Line>(Sprite(), 20);
    line.color = Color::Hex(0xFF0000);
    const auto covers = [&](Vec2 point) {
        const Vec2 pixel = kCanvasSize / 2.0f + Vec2{point.x, -point.y};
        return screen.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r == 255;
    };

    line.points = {{0, 0}, {1, 0}, {1, 0}, {2, 0}};
    // With a width of 20 the line reaches 10 to either side, so 7 is covered and 13 is not.
    EXPECT_TRUE(covers({250, 7}));
    EXPECT_FALSE(covers({250, 13}));

    line.worldSpace = false;
    line.points = {{0, 0}, {0, 100}};
    EXPECT_TRUE(covers({7, -250}));
    EXPECT_FALSE(covers({0, 50}));
}

}  // namespace
