/*
 * Opens the die dialog in a launched game session and measures what it shows on the canvas. Open
 * closes an earlier dialog, shows the asked die and waits before anything is measured; the tests
 * then compare the edges of labels, arrows, panel and buttons. Layouts with fewer buttons are
 * judged against one full layout taken first.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "playtest/driver/GameSession.h"

namespace {

// Where the letters of a label reach on the canvas, left and right.
std::pair<float, float> InkSpan(const Text& label) {
    const Rect bounds = label.node.CanvasBounds();
    const Rect local = label.node.LocalRect();
    const Rect ink = label.TextRect();
    // The ink's offset from the label's own left edge is carried over to the canvas: with a canvas
    // edge of 100, a local edge of -50 and ink from -30, the span starts at 120. It holds while
    // the label is drawn unscaled.
    return {bounds.min.x + ink.min.x - local.min.x, bounds.min.x + ink.max.x - local.min.x};
}

// The lowest button that shows, and the panel's own edges.
struct Footing {
    float panelTop, panelBottom, lowestButton, balanceTop;
};

class DiceDetailTest : public testing::Test {
protected:
    void SetUp() override { session.Launch(); }

    DiceInfoDialog& Open(DiceEnum kind, bool isShowButton = true) {
        // The old dialog is closed and given time to go, so that names looked up in the session
        // find the new one.
        if (DialogManager::IsDialogShowing<DiceInfoDialog>()) DialogManager::Close<DiceInfoDialog>();
        session.Wait(0.6);
        DiceInfoDialog& dialog = *DialogManager::Open<DiceInfoDialog>(1);
        dialog.Show(kind, isShowButton);
        session.Wait(0.6);
        return dialog;
    }

    // The dialog is taken but not used: passing Open's result makes sure that it is on show before
    // the session is searched.
    Footing FootingOf(const DiceInfoDialog&) const {
        // Larger than any real edge; if no button showed it would remain, and the margin check
        // would fail.
        float lowest = 1e9f;
        for (const char* name : {"btnBaseLv", "btnPowerUp", "btnUpLv", "btnUse"}) {
            if (const Node* button = session.Find(name)) lowest = std::min(lowest, button->CanvasBounds().min.y);
        }
        const Rect panel = session.Require("DiceInfoDialog/Content").CanvasBounds();
        return {panel.max.y, panel.min.y, lowest, session.Require("DiceInfoDialog/Content/Balance").CanvasBounds().max.y};
    }

    GameSession session;
};

TEST_F(DiceDetailTest, TheArrowsRunBetweenTheFiguresWithoutTouchingThem) {
    constexpr float kClearance = 8;
    int rowsSeen = 0;
    for (const DiceEnum kind : {DiceEnum::DICE_FIRE, DiceEnum::DICE_IRON, DiceEnum::DICE_POISON, DiceEnum::DICE_ICE}) {
        // Enough chips for the next level, so that the dialog shows what that level adds.
        PlayerData::diceBagInfo().AddDice(kind, 40);
        DiceInfoDialog& dialog = Open(kind);
        ASSERT_EQ(dialog.infoState, DiceInfoDialog::InfoState::Upgradable) << EnumName(kind);
        const std::array<Text*, 4> values{dialog.txtVal2, dialog.txtVal3, dialog.txtVal5, dialog.txtVal6};
        const std::array<Text*, 4> increases{dialog.txtInc2, dialog.txtInc3, dialog.txtInc5, dialog.txtInc6};
        for (size_t row = 0; row < values.size(); ++row) {
            const Image& arrows = *dialog.vfxs[row];
            if (!arrows.node.IsActive()) continue;
            ++rowsSeen;
            const Rect span = arrows.node.CanvasBounds();
            EXPECT_GE(span.min.x - InkSpan(*values[row]).second, kClearance) << EnumName(kind) << " row " << row;
            EXPECT_GE(InkSpan(*increases[row]).first - span.max.x, kClearance) << EnumName(kind) << " row " << row;
            EXPECT_GT(span.Size().x, 60) << EnumName(kind) << " row " << row;
            // The strip holds whole chevrons, and ends on one.
            const Vec2 chevron = arrows.sprite.Size() * arrows.detailScale;
            // remainder measures to the nearest multiple, so a strip 0.001 short of whole gives
            // -0.001, where a plain modulus would give almost a full chevron.
            EXPECT_NEAR(std::remainder(arrows.node.Size().x, chevron.x), 0, 0.01f) << EnumName(kind) << " row " << row;
            EXPECT_NEAR(arrows.node.Size().y, chevron.y, 0.01f) << EnumName(kind) << " row " << row;
        }
    }
    // Hidden rows are skipped above, so a floor on the rows seen keeps the test from passing on
    // none.
    EXPECT_GE(rowsSeen, 6);
}

TEST_F(DiceDetailTest, ThePanelEndsBelowTheButtonsThatItShows) {
    PlayerData::diceBagInfo().AddDice(DiceEnum::DICE_FIRE, 1);
    // The iron die must be unowned, since it stands for the layout without the buttons of an owned
    // die.
    ASSERT_FALSE(PlayerData::diceBagInfo().itemsHave.contains(DiceEnum::DICE_IRON));
    const Footing owned = FootingOf(Open(DiceEnum::DICE_FIRE));
    const float margin = owned.lowestButton - owned.panelBottom;
    // Measured now, because the next Open closes this dialog.
    const float ribbonGap = owned.panelTop - session.Require("DiceInfoDialog/Content/Ribbon").CanvasBounds().max.y;
    for (const auto& [kind, isShowButton] : {std::pair{DiceEnum::DICE_IRON, true}, {DiceEnum::DICE_FIRE, false}}) {
        const Footing shown = FootingOf(Open(kind, isShowButton));
        EXPECT_FALSE(session.Find("btnUse"));
        EXPECT_NEAR(shown.lowestButton - shown.panelBottom, margin, 1) << EnumName(kind);
        EXPECT_LT(shown.panelTop - shown.panelBottom, owned.panelTop - owned.panelBottom - 100) << EnumName(kind);
        // The title and the coins stay on the edges that they belong to.
        EXPECT_NEAR(shown.panelTop - session.Require("DiceInfoDialog/Content/Ribbon").CanvasBounds().max.y, ribbonGap, 1);
        EXPECT_NEAR(shown.balanceTop - shown.panelBottom, owned.balanceTop - owned.panelBottom, 1);
    }
    // An owned die shows its buttons again at full height.
    EXPECT_NEAR(FootingOf(Open(DiceEnum::DICE_FIRE)).panelBottom, owned.panelBottom, 1);
}

}  // namespace
