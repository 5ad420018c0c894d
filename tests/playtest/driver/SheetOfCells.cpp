/*
 * Lays labelled cells over the game on a page of its own, with the page's child count as the index
 * of the next cell.
 */
#include "playtest/driver/SheetOfCells.h"

#include <limits>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace {

constexpr Color kSheetColor = Color::Hex(0x2B2A5E);
constexpr float kCellLabelSize = 16;
constexpr float kCellLabelHeight = 24;

}  // namespace

SheetOfCells::SheetOfCells(int columns, int rows)
    : page(Node::Stage().AddChild("Sheet").Stretch()), columns(columns), cellSize(kCanvasSize / Vec2(columns, rows)) {
    page.sorting = Sorting{.layer = std::numeric_limits<int>::max()};
    page.Add<Image>(Sprite(), kSheetColor);
    // The game goes on launching underneath.
    page.KeepAcrossScenes();
}

Node& SheetOfCells::AddCell(const std::string& label) {
    const int index = page.ChildCount();
    // With 6 columns, index 8 is column 2 of row 1, so its centre lies 2.5 cells right of the top
    // left corner and 1.5 below it. The next line measures from the canvas centre and turns y
    // upward.
    const Vec2 fromTopLeft = (Vec2(index % columns, index / columns) + 0.5f) * cellSize;
    Node& cell = page.AddChild(label, (fromTopLeft - kCanvasSize / 2.0f) * Vec2(1, -1));
    Text& name = cell.AddChild("Label", {0, (kCellLabelHeight - cellSize.y) / 2}, {cellSize.x, kCellLabelHeight})
                     .Add<Text>(label, kCellLabelSize);
    name.shrinkToFit = true;
    name.minSize = 6;
    return cell.AddChild("Content", {0, kCellLabelHeight / 2});
}
