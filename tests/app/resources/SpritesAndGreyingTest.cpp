/*
 * Covers what the screens rely on when they show sprites, grey out a button or fill in a label.
 * The tests build real nodes on the fixture's stage, call the helpers, and then read the resulting
 * tone, colour, text or hit target. Problems are expected in two places: the log for a needless
 * unload, and the fault list for a sprite that can't be found.
 */
#include <gmock/gmock.h>

#include "app/resources/LanguageHelper.h"
#include "app/resources/TPAtlasManager.h"
#include "app/resources/UtilHelper.h"
#include "engine/core/Faults.h"
#include "kit/Kit.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using SpritesAndGreyingTest = EngineTest;

TEST_F(SpritesAndGreyingTest, SpritesOutliveTheirAtlasAndAMissingOneIsReportedOnce) {
    const Sprite gold = TPAtlasManager::GetSprite("MainUIAtlas", "elm27");
    LogCapture log;
    // The first unload is silent and the second finds nothing, hence exactly one log line. The
    // sprite held in `gold` must stay readable, and must equal the one fetched after the atlas is
    // loaded again.
    for (int i = 0; i < 2; ++i) TPAtlasManager::UnloadAtlas("SpriteAtlas/MainUIAtlas");
    EXPECT_THAT(log.lines, testing::ElementsAre("can not find SpriteAtlas/MainUIAtlas to be unload"));
    EXPECT_EQ(gold.Name(), "elm27");
    EXPECT_EQ(TPAtlasManager::GetSprite("MainUIAtlas", "elm27"), gold);

    // Asking twice for the same missing sprite must leave a single fault, so a screen that asks
    // repeatedly does not flood the list.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(TPAtlasManager::GetSprite("MainUIAtlas", "nothing"));
    EXPECT_FALSE(TPAtlasManager::GetSprite("NoAtlas", "gold"));
    EXPECT_THAT(Faults::Take(),
                testing::ElementsAre(testing::HasSubstr("nothing"),
                                     testing::StartsWith("[TPAtlas] GetError SpriteAtlas/NoAtlas, gold, ")));
}

TEST_F(SpritesAndGreyingTest, GreyingSparesWhatIsTaggedAndCanBeUndone) {
    using enum ImageExtension::ImageState;
    Button& button = kit::Button(stage, "Claim", {}, kit::kConfirm, "gold", "Claim");
    // The tag exempts the icon alone; the button's image and label still turn grey.
    kit::IconOf(button).node.tag = ImageExtension::kNoGrayTag;

    UtilHelper::UIGrayAndRayCast(button.node, GRAY, true);
    EXPECT_EQ(button.image->tone, Tone::Grey);
    EXPECT_EQ(kit::IconOf(button).tone, Tone::Normal);
    EXPECT_EQ(kit::LabelOf(button).color, UtilHelper::txtGrayColor);
    // While the button is grey, rays pass it by, so the front hit at its position is nothing.
    // Restoring it brings the hit back and gives the label the last colour passed.
    EXPECT_EQ(Input::FrontHit({}), nullptr);

    UtilHelper::UIGrayAndRayCast(button.node, NORMAL, true, kit::kRose, kit::kGold);
    EXPECT_EQ(button.image->tone, Tone::Normal);
    EXPECT_EQ(kit::LabelOf(button).color, kit::kGold);
    EXPECT_EQ(Input::FrontHit({}), &button.node);
}

TEST_F(SpritesAndGreyingTest, ALabelIsFilledOnlyForAPositiveKey) {
    Text& label = kit::Label(stage, "Label", {}, 200, "authored");
    // Key 0 leaves the authored text in place, while the key of a known text replaces it.
    label.node.Add<LanguageHelper>(0);
    EXPECT_EQ(label.GetText(), "authored");
    label.node.Add<LanguageHelper>(static_cast<int>(TextId::Retry));
    EXPECT_EQ(label.GetText(), "Retry");
}

}  // namespace
