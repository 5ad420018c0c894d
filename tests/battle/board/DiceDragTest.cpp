/*
 * Drives the drag of a die with simulated touches: pressing a station lifts its die onto a ghost
 * image, and releasing over a like die merges the two. Gestures advances the battle through Step,
 * so the drag sees the finger as it would in play.
 */
#include "battle/board/DiceDragMoveImage.h"
#include "support/BattleTest.h"
#include "support/Gestures.h"

namespace {

using enum DiceEnum;

class DiceDragTest : public BattleTest {
protected:
    // Stations 0 and 1 hold a matching pair, 2 differs in kind and 3 in pips. The wait lets the
    // dice finish appearing before a test checks their look.
    DiceDragTest() {
        Stage({.deck = {DICE_FIRE, DICE_ICE}, .otherDeck = {DICE_FIRE}});
        for (int station : {0, 1}) Put(DICE_FIRE, 1, station);
        Put(DICE_ICE, 1, 2);
        Put(DICE_FIRE, 2, 3);
        for (int station : {0, 1}) Put(DICE_FIRE, 1, station, Other());
        Wait(0.3);
    }

    static Node& Station(int index, Fighter& side = Me()) { return side.Board().diceStations[index]->node; }
    static Node& Ghost() { return DiceDragMoveImage::instance->node; }

    // Moves to the empty station 12 and leaves the finger down, so the caller must release it.
    void PickUp(Node& station) {
        finger.Press(station);
        finger.MoveTo(Station(12));
    }

    static void ExpectNothingHeld() {
        EXPECT_FALSE(Ghost().IsActive());
        for (const DiceGo* dice : Me().diceGos) {
            EXPECT_EQ(dice->node.alpha, 1);
            EXPECT_FALSE(dice->mask->IsActive());
        }
    }

    Gestures finger{[this] { Step(); }};
};

TEST_F(DiceDragTest, ADieFollowsTheFingerAndMergesWithItsLike) {
    PickUp(Station(0));
    EXPECT_LT(glm::distance(Ghost().CanvasPosition(), Station(12).CanvasPosition()), 0.1f);
    // The die stays on its station, invisible, while the ghost shows it. The masks darken the dice
    // it cannot merge with.
    EXPECT_EQ(DieAt(0)->node.alpha, 0);
    EXPECT_FALSE(DieAt(1)->mask->IsActive());
    EXPECT_TRUE(DieAt(2)->mask->IsActive());
    EXPECT_TRUE(DieAt(3)->mask->IsActive());

    finger.MoveTo(Station(1));
    finger.Release();
    EXPECT_EQ(DieAt(0), nullptr);
    EXPECT_EQ(DieAt(1)->mergeLv, 2);
    ExpectNothingHeld();
}

TEST_F(DiceDragTest, ADropOnAnythingElsePutsTheDieBack) {
    // In turn its own station, another kind, other pips, an empty station and a matching die of
    // the rival.
    for (Node* target : {&Station(0), &Station(2), &Station(3), &Station(9), &Station(0, Other())}) {
        PickUp(Station(0));
        ASSERT_TRUE(Ghost().IsActive());
        finger.MoveTo(*target);
        finger.Release();
        EXPECT_EQ(Me().diceGos.size(), 4u);
        ExpectNothingHeld();
    }
}

TEST_F(DiceDragTest, TheRivalsDiceAndSilencedOnesCannotBePickedUp) {
    DieAt(0)->Slient();
    for (Fighter* side : {&Me(), &Other()}) {
        PickUp(Station(0, *side));
        ExpectNothingHeld();
        finger.MoveTo(Station(1, *side));
        finger.Release();
        EXPECT_EQ(DieAt(1, *side)->mergeLv, 1);
    }
}

TEST_F(DiceDragTest, TheDragEndsWhenTheDieIsDestroyedOrThePlayerLeaves) {
    PickUp(Station(2));
    // The die vanishes with the finger still down, so the drag must end without a release.
    DieAt(2)->ReturnToPool();
    ExpectNothingHeld();
    finger.Release();

    PickUp(Station(0));
    session.Away(0.5);
    Step();
    ExpectNothingHeld();
}

}  // namespace
