#pragma once

#include "engine/core/Math.h"

class Node;

// Geometry for effects that point from one place to another.
namespace ExpressionUtils {

// The direction from `p1` to `p2`, from -180 to 180 degrees.
float PointToAngle(Vec2 p1, Vec2 p2);
// Lays a picture that is drawn along its x axis between two points of its parent's space.
void SetLinePosition(Node& line, Vec2 localPos1, Vec2 localPos2);

}  // namespace ExpressionUtils
