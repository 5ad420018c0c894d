/*
 * Arranges the placed children in equal cells, filling rows from the top left. Layout asks
 * ChildrenSize for the grid's size and then hands Arrange a block of that size; both rest on the
 * same column and cell counts.
 */
#include "engine/ui/GridLayout.h"

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float kRoundingAllowance = 0.01f;
    // With n columns there are n - 1 gaps, so one spacing is added to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const float room = node.Size().x - padding.Total().x + spacing.x + kRoundingAllowance;
    const float pitch = cellSize.x + spacing.x;
    return pitch > 0 ? std::max(1, static_cast<int>(room / pitch)) : 1;
}

int GridLayout::CellCount() const {
    int count = 0;
    for (int i = 0; i < node.ChildCount(); ++i) count += Places(node.Child(i));
    return count;
}

Vec2 GridLayout::ChildrenSize() const {
    const int columnCount = ColumnCount();
    const int rowCount = (CellCount() + columnCount - 1) / columnCount;
    return glm::max(Vec2(columnCount, rowCount) * (cellSize + spacing) - spacing, 0.0f);
}

void GridLayout::Arrange(const Rect& block) {
    const int columnCount = ColumnCount();
    const int cellCount = CellCount();
    const Vec2 pitch = cellSize + spacing;
    int cell = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!Places(child)) continue;
        const int row = cell / columnCount;
        // Above 0 just in the last row: 7 cells in 3 columns leave 9 - 7 = 2, which alignment 0.5
        // turns into a shift of one column.
        const int emptyCells = alignsShortRow ? std::max(0, (row + 1) * columnCount - cellCount) : 0;
        const float column = static_cast<float>(cell % columnCount) + static_cast<float>(emptyCells) * alignment.x;
        const Vec2 inset = Vec2(column, row) * pitch + (cellSize - child.Size()) / 2.0f;
        Put(child, {block.min.x + inset.x, block.max.y - inset.y});
        ++cell;
    }
}
