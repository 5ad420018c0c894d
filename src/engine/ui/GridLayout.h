#pragma once

#include "engine/ui/Layout.h"

// Children in equal cells, row by row from the top left. Each keeps its size and sits in the middle of its cell.
class GridLayout : public Layout {
public:
    Vec2 cellSize;
    Vec2 spacing;
    // 0 for as many as fit the node's width.
    int columns;
    // Whether a row that is not full follows the alignment instead of starting at the left.
    bool alignsShortRow = false;

    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

protected:
    Vec2 ChildrenSize() const override;
    void Arrange(const Rect& block) override;

private:
    int ColumnCount() const;
    int CellCount() const;
};
