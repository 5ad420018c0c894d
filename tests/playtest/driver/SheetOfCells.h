#pragma once

#include <string>

#include "engine/scene/Node.h"

// A contact sheet for the tour: labelled cells, row by row, on a page that covers the game.
class SheetOfCells {
public:
    // The cells share the canvas evenly.
    SheetOfCells(int columns, int rows);

    // An empty node at the centre of the next cell.
    Node& AddCell(const std::string& label);

private:
    Node& page;
    int columns;
    Vec2 cellSize;
};
