/*
 * Checks where the two kinds of reel come to rest, judged by the face in the window or by the
 * offset of the strip. Init lays out the faces, and SlotsTo then runs the reel to one of them in a
 * little over a second.
 */
#include "app/config/GameConfig.h"
#include "battle/board/slots/HorizontalSlotsLine.h"
#include "battle/board/slots/SlotsCell.h"
#include "battle/board/slots/VerticalSlotsLine.h"
#include "battle/board/templates/SlotsTemplates.h"
#include "engine/draw/Image.h"
#include "support/EngineTest.h"

namespace {

class SlotsLineTest : public EngineTest {
protected:
    // The symbol of the face that fills the reel's window; none while it is between two.
    static std::string_view Showing(const VerticalSlotsLine& reel) {
        const Vec2 window = reel.content->Parent()->CanvasBounds().Centre();
        for (const DiceSlotsCell* cell : reel.node.GetAllInChildren<DiceSlotsCell>()) {
            if (glm::distance(cell->node.CanvasBounds().Centre(), window) < 0.1f) return cell->img->sprite.Name();
        }
        return {};
    }
};

TEST_F(SlotsLineTest, AReelStopsOnTheChosenFaceFromWhereverItStood) {
    VerticalSlotsLine& reel = BuildDiceReel(stage);
    reel.Init(GameConfig::DiceSlotsDatas);
    reel.loops = 50;
    // The repeated 1 makes the reel start from the face it must stop on. The sprite names count
    // from one, so prize 2 shows "sl_icn_3".
    for (int prize : {2, 0, 3, 1, 1}) {
        bool hasStopped = false;
        reel.SlotsTo(prize, {this, [&] { hasStopped = true; }});
        Wait(1);
        EXPECT_FALSE(hasStopped);
        Wait(0.15);
        EXPECT_TRUE(hasStopped);
        EXPECT_EQ(Showing(reel), "sl_icn_" + std::to_string(prize + 1));
    }

    reel.SlotsTo(0);
    // Stopping at once leaves the reel on the last prize, 1, and the long wait shows that the
    // cancelled run does not resume.
    reel.StopSlotsAni();
    Wait(2);
    EXPECT_EQ(Showing(reel), "sl_icn_2");
}

TEST_F(SlotsLineTest, ALevelReelStopsOnTheCopyThatItsAlignmentNames) {
    constexpr SlotsCellData kBosses[] = {{3}, {4}, {5}};
    struct Case {
        HorizalSlotsAlignment alignment;
        int cells;
        float stop;
    };
    // The last copy of the second face lies a full turn after the first.
    for (const Case& c : {Case{HorizalSlotsAlignment::LEFT, 5, -200}, Case{HorizalSlotsAlignment::MIDDLE, 8, -800},
                          Case{HorizalSlotsAlignment::RIGHT, 5, -200}}) {
        Node& window = stage.AddChild("Window", {}, {350, 230});
        auto& reel = window.Add<HorizontalSlotsLine>();
        reel.viewPort = window;
        reel.content = window.AddChild("Strip");
        reel.cellPrefab = BuildRandomBossCell;
        reel.alignment = c.alignment;
        // Refusing an empty list leaves the reel usable for the Init that follows.
        EXPECT_THROW(reel.Init({}), std::invalid_argument);

        reel.Init(kBosses);
        // The 4 is the id of the second face and not a position, as the stops show.
        reel.SlotsTo(4);
        Wait(1.1);
        EXPECT_EQ(reel.content->ChildCount(), c.cells);
        EXPECT_FLOAT_EQ(reel.content->AnchoredPosition().x, c.stop);
    }
}

}  // namespace
