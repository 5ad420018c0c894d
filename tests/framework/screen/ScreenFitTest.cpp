/*
 * Checks how a layout made for 750 by 1334 is scaled on displays of other proportions, and how an
 * inset shifts it.
 */
#include "framework/screen/ScreenFit.h"
#include "framework/screen/ScreenSizeManager.h"
#include "support/EngineTest.h"

namespace {

class ScreenFitTest : public EngineTest {
protected:
    static ScreenSizeManager& Measure(Vec2 pixels, Vec2 inset = {}) {
        // Disposing of the manager makes the next one measure afresh from the display set below.
        // The reference returned is therefore good only until the next Measure.
        ScreenSizeManager::Instance().Dispose();
        auto& manager = ScreenSizeManager::Instance();
        manager.display = {pixels, pixels - inset, ScreenOrientation::Portrait};
        return manager;
    }
    Vec2 FittedScale() { return stage.AddChild("Fit").Add<ScreenFit>().node.Scale(); }
};

TEST_F(ScreenFitTest, ALayoutShrinksToTheSideThatIsShort) {
    EXPECT_EQ(Measure({1500, 2668}).GetStretchType(), StretchType::None);
    EXPECT_EQ(FittedScale(), Vec2(1, 1));

    // 1080 / 2340 is about 0.46, narrower than 750 / 1334 at 0.56, so the width is short; 1536 /
    // 2048 is 0.75, which leaves the height short.
    auto& tall = Measure({1080, 2340});
    EXPECT_EQ(tall.GetStretchType(), StretchType::Width);
    EXPECT_NEAR(FittedScale().x * 750, tall.GetCanvasRealSize().x, 0.01);

    auto& wide = Measure({1536, 2048});
    EXPECT_EQ(wide.GetStretchType(), StretchType::Height);
    EXPECT_NEAR(FittedScale().y * 1334, wide.GetCanvasRealSize().y, 0.01);
}

TEST_F(ScreenFitTest, AnInsetIsTakenOffTheCanvas) {
    auto& notched = Measure({1500, 2668}, {0, 100});
    EXPECT_TRUE(notched.IsSpecificScreen());
    EXPECT_EQ(notched.GetSpecificOffset(), Vec2(0, 50));
}

}  // namespace
