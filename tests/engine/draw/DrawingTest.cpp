/*
 * Builds scenes out of nodes, renders them offscreen and checks the pixels that come back.
 * Positions are given in canvas units from the centre with y upwards, and PixelAt turns them into
 * pixels of whatever size the shot has. Other tests look at the draw list instead, to count
 * uploads, allocations and batches. The last ones check how atlases and their pages report what is
 * missing.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/draw/AtlasPages.h"
#include "engine/draw/Atlases.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shine.h"
#include "engine/draw/Text.h"
#include "engine/window/Offscreen.h"
#include "support/AllocationCount.h"
#include "support/EngineTest.h"
#include "support/TemporaryResources.h"

namespace {

constexpr Color kPureRed{1, 0, 0};
constexpr Color kPureBlue{0, 0, 1};

Pixels::Rgba PixelAt(const Pixels& shot, Vec2 point) {
    // Flips y, because rows in the shot run downwards, and scales by the height: in a shot 200
    // high, a canvas distance shrinks by 200 / kCanvasSize.y.
    const glm::ivec2 pixel((kCanvasSize / 2.0f + Vec2(point.x, -point.y)) * (shot.height / kCanvasSize.y));
    return shot.At(pixel.x, pixel.y);
}

// Allows 3 steps per channel, as renderers may round blends differently. The unary plus prints the
// channels as numbers, not characters.
MATCHER_P3(IsColour, r, g, b, "") {
    *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 3;
}

class DrawingTest : public EngineTest {
protected:
    // A black backdrop over the whole canvas gives additive and half-transparent pictures a known
    // colour to blend with.
    DrawingTest() { stage.AddChild("Backdrop").Stretch().Add<Image>(Sprite(), kBlack); }

    Image& AddSquare(Color color, Vec2 position = {}) {
        return stage.AddChild("Square", position, {200, 200}).Add<Image>(Sprite(), color);
    }
    Image& AddDie(Vec2 position = {}) {
        return stage.AddChild("Die", position, {96, 96}).Add<Image>(Atlases::Get("HeroAtlas", "hu_body01"));
    }

    // Shared by two tests so that the default and the software renderer are held to the same
    // numbers.
    void ExpectBlendsFadesAndMasks() {
        AddSquare(kPureRed);
        // This square spans x 0 to 200 and the red one -100 to 100, so they overlap at 50, where
        // half of each colour remains.
        AddSquare(kPureBlue.WithAlpha(0.5f), {100, 0});
        // Spans x -250 to -50. At -75 it adds half blue and leaves the red at its full 255.
        AddSquare(kPureBlue.WithAlpha(0.5f), {-150, 0}).blend = Blend::Additive;
        Node& mask = stage.AddChild("Mask", {0, 400}, {100, 100});
        mask.clipsChildren = true;
        mask.alpha = 0.5f;
        // The turned child is far larger than the mask, so the mask's edge at x 50 decides what
        // shows: 45 is lit and 55 is black. The mask's alpha passes on to the child and halves its
        // white.
        mask.AddChild("Turned", {}, {300, 300}).SetRotation(30).Add<Image>();
        AddSquare(kWhite, {0, -400}).SetEnabled(false);

        // The window is as wide as it needs to be, and everything is to scale.
        const Pixels shot = Offscreen(700).Capture();
        EXPECT_EQ(shot.width, 394);
        EXPECT_THAT(PixelAt(shot, {-25, 0}), IsColour(255, 0, 0));
        EXPECT_THAT(PixelAt(shot, {50, 0}), IsColour(127, 0, 127));
        EXPECT_THAT(PixelAt(shot, {-75, 0}), IsColour(255, 0, 127));
        EXPECT_THAT(PixelAt(shot, {45, 445}), IsColour(127, 127, 127));
        EXPECT_THAT(PixelAt(shot, {55, 400}), IsColour(0, 0, 0));
        EXPECT_THAT(PixelAt(shot, {0, -400}), IsColour(0, 0, 0));
    }

    // Two full boards and sixty numbered viruses, with a glow after each.
    std::vector<Text*> AddCrowdedBattle() {
        const auto dice = Atlases::All("HeroAtlas");
        const auto viruses = Atlases::All("VirusAtlas");
        for (int i = 0; i < 30; ++i) {
            Node& die = stage.AddChild("Die", Vec2(i % 5 - 2, i / 5 - 3) * 110.0f, {96, 96});
            // Every third sprite is taken, up to index 87, and at throws if the atlas has fewer
            // than 88.
            die.Add<Image>(dice.at(static_cast<size_t>(i) * 3));
            for (int pip = 0; pip < 6; ++pip) {
                die.AddChild("Pip", Direction(60.0f * pip) * 22.0f, {18, 18})
                    .Add<Image>(Atlases::Get("HeroAtlas", "pip"));
            }
        }
        std::vector<Text*> labels;
        for (int i = 0; i < 60; ++i) {
            Node& virus = stage.AddChild("Virus", Direction(6.0f * i) * 325.0f, {74, 74});
            virus.Add<Image>(viruses[i % viruses.size()]);
            labels.push_back(&virus.AddChild("Hp").Add<Text>("12345", 22));
            // Additive glows come between ordinary pictures and text, which is the order that
            // would split a simple batcher's work.
            virus.AddChild("Glow", {}, {90, 90}).Add<Image>(Atlases::Get("KitAtlas", "glow")).blend = Blend::Additive;
        }
        // The labels are returned so that a test can change their texts and, through their
        // parents, turn the viruses.
        return labels;
    }
};

TEST_F(DrawingTest, BlendsFadesAndMasks) {
    ExpectBlendsFadesAndMasks();
}

TEST_F(DrawingTest, TheSoftwareRendererGivesTheSamePicture) {
    // Must come before the Offscreen is made, because SDL reads the variable when it creates a
    // renderer.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    ExpectBlendsFadesAndMasks();
}

TEST_F(DrawingTest, FillsUncoverTheirShare) {
    struct Case {
        Fill fill;
        float amount;
        bool reversed;
        // Clockwise from the top right.
        std::string_view quarters;
    };
    // A radial fill starts at the top and runs clockwise unless reversed. The sampled corners lie
    // at 45, 135, 225 and 315 degrees, so 0.1 (36 degrees) reaches none and 0.15 (54 degrees)
    // reaches the first.
    constexpr Case kCases[] = {
        {Fill::Horizontal, 0.5f, false, "..##"}, {Fill::Horizontal, 0.5f, true, "##.."},
        {Fill::Vertical, 0.5f, false, ".##."},   {Fill::Vertical, 0, false, "...."},
        {Fill::Radial, 0.1f, false, "...."},     {Fill::Radial, 0.15f, false, "#..."},
        {Fill::Radial, 0.75f, false, "###."},    {Fill::Radial, 0.25f, true, "...#"},
        {Fill::Radial, 0.7f, true, ".###"},      {Fill::Radial, 1, false, "####"},
    };
    Offscreen display(200);
    Image& image = AddSquare(kPureRed);
    for (const Case& test : kCases) {
        image.fill = test.fill;
        image.fillAmount = test.amount;
        image.fillReversed = test.reversed;
        const Pixels shot = display.Capture();
        std::string quarters;
        // The points stay 30 units inside the edges of the 200-wide square, in the same order as
        // the expected text.
        for (const Vec2 point : {Vec2(70, 70), Vec2(70, -70), Vec2(-70, -70), Vec2(-70, 70)}) {
            quarters += PixelAt(shot, point).r > 0 ? '#' : '.';
        }
        EXPECT_EQ(quarters, test.quarters) << "case " << &test - kCases;
    }
}

TEST_F(DrawingTest, GreyAndShineKeepToThePicturesShape) {
    constexpr Vec2 kFace{-30, 0};
    // Within the 96 by 96 rectangle, whose corner is at 48, but outside the die's drawn shape.
    constexpr Vec2 kOutsideTheRoundCorner{47, 47};
    Offscreen display;
    Image& die = AddDie();
    const auto colourfulness = [&](Tone tone) {
        die.tone = tone;
        const auto pixel = PixelAt(display.Capture(), kFace);
        return pixel.r - pixel.b;
    };
    EXPECT_EQ(colourfulness(Tone::Grey), 0);
    EXPECT_THAT(colourfulness(Tone::HalfGrey), testing::AllOf(testing::Gt(30), testing::Lt(100)));
    // Normal is tried last on purpose: it leaves the die in full colour for the unlit shot below.
    EXPECT_GT(colourfulness(Tone::Normal), 120);

    const auto unlit = PixelAt(display.Capture(), kFace);
    auto& shine = die.node.Add<Shine>();
    shine.width = 3;
    shine.Play();
    // Halfway through the sweep the band crosses the face. Blue is compared because the face has
    // little of its own, so added light shows there best.
    Wait(shine.sweepSeconds / 2);
    EXPECT_GT(PixelAt(display.Capture(), kFace).b, unlit.b + 60);
    EXPECT_THAT(PixelAt(display.Capture(), kOutsideTheRoundCorner), IsColour(0, 0, 0));
    shine.Stop();
    EXPECT_EQ(PixelAt(display.Capture(), kFace), unlit);
}

TEST_F(DrawingTest, TheCameraMovesOnlyThePicture) {
    const Node& square = AddSquare(kPureRed).node;
    stage.AddChild("Camera", {150, 150}).Add<Camera>();
    const Pixels shot = Offscreen(200).Capture();
    // A camera moved by 150 shifts the picture by as much the other way, while the node's own
    // position stays put.
    EXPECT_THAT(PixelAt(shot, {-150, -150}), IsColour(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, {}), IsColour(0, 0, 0));
    EXPECT_EQ(square.CanvasPosition(), Vec2());
}

TEST_F(DrawingTest, AFullCacheStartsAfreshWithoutLosingAFrame) {
    constexpr int kTinyTexture = 256;
    const AtlasPages pages;
    int uploads = 0;
    // Takes the place of a real texture: it counts uploads and checks that each one lies inside
    // the 256 by 256 area.
    PictureCache pictures(pages, kTinyTexture, [&](int x, int y, const Pixels& pixels) {
        ++uploads;
        EXPECT_LE(std::max(x + pixels.width, y + pixels.height), kTinyTexture);
    });
    DrawList list(pictures, true);
    Image& die = AddDie();
    for (const Sprite sprite : Atlases::All("VirusAtlas")) {
        die.sprite = sprite;
        const int uploadsBefore = uploads;
        list.Build(1);
        // Each new sprite must be uploaded during the very Build that first draws it, and the
        // cache must not be left full afterwards.
        EXPECT_GT(uploads, uploadsBefore);
        EXPECT_FALSE(pictures.IsFull());
    }
}

TEST_F(DrawingTest, AStillSceneAllocatesNothing) {
    AddCrowdedBattle().front()->wrap = true;
    Offscreen display(200);
    display.GetRenderer().Build();
    // The first build and steps let buffers grow and caches fill; only the frames after that have
    // to manage without allocating.
    Step(2);

    const size_t before = AllocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        display.GetRenderer().Build();
    }
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(DrawingTest, ACrowdedBattleIsOneDrawCall) {
    constexpr int kFrames = 300;
    const auto labels = AddCrowdedBattle();
    Offscreen display;
    // Build returns a reference, so the batches read after the loop are those of the last frame.
    const DrawList& list = display.GetRenderer().Build();
    display.Capture();

    for (int frame = 0; frame < kFrames; ++frame) {
        for (Text* label : labels) {
            // Texts run from 98765 down to 98466 while the viruses turn, so layout and geometry
            // change in each frame.
            label->SetText(std::to_string(98765 - frame));
            label->node.Parent()->SetRotation(static_cast<float>(frame));
        }
        Step();
        display.GetRenderer().Build();
    }
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST(AtlasesTest, OnlyGetMakesAFaultOfAMissingSprite) {
    EXPECT_EQ(Atlases::Get("HeroAtlas", "pip"), Atlases::Find("HeroAtlas", "pip"));
    EXPECT_EQ(Atlases::Get("HeroAtlas", "hu_body01").Size(), Vec2(96, 96));
    EXPECT_FALSE(Atlases::Find("NoAtlas", "pip"));
    // Find has just missed without a fault. This has to be checked before Get, which records one.
    EXPECT_EQ(Faults::Count(), 0);
    EXPECT_FALSE(Atlases::Get("HeroAtlas", "nothing"));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre("missing sprite HeroAtlas/nothing"));
}

TEST(AtlasesTest, EveryPageThatASpriteLiesOnIsKnownAndAMissingOneIsNamed) {
    const TemporaryResources resources;
    resources.Write("SpriteAtlas/Near", "a 0 0 0 4 4 1 0 0 0 0\nb 2 0 0 4 4 1 0 0 0 0\n");
    resources.Write("SpriteAtlas/Far", "c 3 0 0 4 4 1 0 0 0 0\n");
    // Page 2 is named by an atlas but gets no file. Page 1 is named by none, so it is not expected
    // in the list.
    for (const int page : {0, 3}) Pixels(4, 4).SavePng(Atlases::PageFile(page));
    EXPECT_THAT(Atlases::Pages(), testing::ElementsAre(0, 2, 3)) << "a missing page counts";

    const AtlasPages pages;
    EXPECT_EQ(pages.Cut({.name = "c", .page = 3, .width = 4, .height = 4}).width, 4) << "past the gap";
    // Loading the pages tolerates the gap; the error comes only when a sprite is cut from the
    // missing page.
    EXPECT_THAT([&] { pages.Cut({.name = "b", .page = 2, .width = 4, .height = 4}); },
                testing::ThrowsMessage<std::runtime_error>("there is no " + Atlases::PageFile(2).string()));
}

}  // namespace
