/*
 * Builds the two damage tables of practice as node trees and enters their texts, bars and icons in
 * the lists of the view component on each. Position in those lists is the only link between a
 * figure and its row, so rows have to be appended from top to bottom. In the decorated table one
 * helper writes the figures of the kinds and of the totals alike, which makes the totals the last
 * entry of each figure list. The plain table keeps the same order and takes the same place and
 * size.
 */
#include "battle/screens/templates/DamageTableParts.h"

#include "battle/screens/DPSView.h"
#include "battle/screens/PracticeDPSView.h"
#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/widgets/BetterSlider.h"

namespace {

constexpr Vec2 kTablePosition{0, 364}, kTableSize{718, 504};
constexpr Vec2 kLineSize{676, 62};
constexpr float kKindX = -298, kBestX = -184, kAverageX = -36, kDamageX = 186;
constexpr float kRateWidth = 140, kDamageWidth = 280;
constexpr kit::TextStyle kFigure{24};

// Called once per kind and then once for the totals, so these three lists end up with `kKinds` + 1
// entries, while the lists filled in `AddKindLine` hold `kKinds`.
void AddFigures(Node& line, PracticeDPSView& table, kit::TextStyle style) {
    table.column1Txt.emplace_back(kit::Label(line, "Best", {kBestX, 1}, kRateWidth, "0/s", style));
    table.column2Txt.emplace_back(kit::Label(line, "Average", {kAverageX, 1}, kRateWidth, "0/s", style));
    // 24 units narrower than the bar at the same x, 256 against 280, which keeps long figures off
    // its ends.
    table.column3Txt.emplace_back(kit::Label(line, "Damage", {kDamageX, 1}, kDamageWidth - 24, "0", style));
}

void AddKindLine(Node& lines, PracticeDPSView& table, int row) {
    // The line gets no position of its own, because the `ColumnLayout` on its parent places it.
    Node& line = kit::Well(lines, fmt::format("Line{}", row), {}, kLineSize).node;
    table.lines.emplace_back(line);
    table.column0Txt.emplace_back(kit::Icon(line, "Kind", {kKindX, 0}, {}, 54));
    const auto bar = kit::Bar<BetterSlider>(line, "Share", {kDamageX, 0}, {kDamageWidth, 42}, kit::Hue::White);
    bar.fill.detailScale = 1.6f;
    table.columnProgress.emplace_back(bar.fill);
    table.betterSliders.emplace_back(bar.slider);
    AddFigures(line, table, kFigure);
}

}  // namespace

void AddDamageTable(Node& parent) {
    Node& tray = kit::Tray(parent, "DamageTable", kTablePosition, kTableSize).node;
    auto& table = tray.Add<PracticeDPSView>();
    kit::Ribbon(tray, {0, 242}, 400, TextId::PracticeTitle, kit::Hue::Teal).node.Parent()->SetScale(0.86f);
    constexpr float kHeadingY = 178;
    kit::Label(tray, "Best", {kBestX, kHeadingY}, kRateWidth, TextId::DamageBest, kit::kNote);
    kit::Label(tray, "Average", {kAverageX, kHeadingY}, kRateWidth, TextId::DamageAverage, kit::kNote);
    kit::Label(tray, "Damage", {kDamageX, kHeadingY}, kDamageWidth, TextId::DamageDealt, kit::kNote);

    Node& lines = tray.AddChild("Lines", {0, -12});
    lines.Add<ColumnLayout>(6.0f);
    for (int row = 0; row < PracticeDPSView::kKinds; ++row) AddKindLine(lines, table, row);

    // Kept outside `Lines`, whose layout would otherwise move it.
    Node& totals = tray.AddChild("Totals", {0, -212});
    kit::Label(totals, "Name", {kKindX, 1}, 80, TextId::DamageTotal, kit::kNote);
    AddFigures(totals, table, kit::kBody.Tinted(kit::kGold));
}

float DamageTableBottom() {
    // 364 - 504 / 2 = 112, so whatever is laid out below the table follows when its position or
    // size changes.
    return kTablePosition.y - kTableSize.y / 2;
}

void AddPlainDamageTable(Node& parent) {
    auto& table = parent.AddChild("PlainDamageTable", kTablePosition).Add<DPSView>();
    table.content = kit::Tray(table.node, "content", {}, kTableSize).node;
    // One row more than there are kinds, for the totals. Rows are 76 apart: 190, 114, 38 and so on
    // downwards.
    for (int row = 0; row <= PracticeDPSView::kKinds; ++row) {
        Node& line = table.content->AddChild(fmt::format("Row{}", row), {0, 190 - 76 * static_cast<float>(row)});
        table.columen0Txt.emplace_back(kit::Label(line, "Name", {-250, 0}, 180, {}, kFigure));
        table.columen1Txt.emplace_back(kit::Label(line, "Now", {-84, 0}, kRateWidth, {}, kFigure));
        table.columen2Txt.emplace_back(kit::Label(line, "Average", {64, 0}, kRateWidth, {}, kFigure));
        table.columen3Txt.emplace_back(kit::Label(line, "Damage", {240, 0}, 200, {}, kFigure));
        // The totals have no share bar, so `columen3Img` stays one entry shorter than the text
        // lists.
        if (row == PracticeDPSView::kKinds) break;
        table.columen3Img.emplace_back(kit::Picture(line, "Share", {240, -22}, "solid", {1, 6}, kit::kGold));
    }
}
