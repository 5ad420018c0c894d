#pragma once

#include "engine/ui/Layout.h"

// Children in a line, each at its own size.
class LinearLayout : public Layout {
public:
    float spacing;

protected:
    LinearLayout(int axis, float spacing) : spacing(spacing), axis(axis) {}

    Vec2 ChildrenSize() const override;
    void Arrange(const Rect& block) override;

private:
    int axis;
};

// From left to right.
class RowLayout : public LinearLayout {
public:
    explicit RowLayout(float spacing = 0) : LinearLayout(0, spacing) {}
};

// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LinearLayout(1, spacing) {}
};
