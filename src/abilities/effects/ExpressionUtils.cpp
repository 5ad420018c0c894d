/*
 * Works out angles and placements for pictures stretched between two points.
 */
#include "abilities/effects/ExpressionUtils.h"

#include "engine/scene/Node.h"

float ExpressionUtils::PointToAngle(Vec2 p1, Vec2 p2) {
    return std::atan2(p2.y - p1.y, p2.x - p1.x) / kRadiansPerDegree;
}

// From (0, 0) to (0, 10) the line is centred on (0, 5), 10 long and turned by 90 degrees. Its
// thickness is kept.
void ExpressionUtils::SetLinePosition(Node& line, Vec2 localPos1, Vec2 localPos2) {
    line.SetLocalPosition((localPos1 + localPos2) / 2.0f)
        .SetSize({glm::distance(localPos1, localPos2), line.Size().y})
        .SetRotation(PointToAngle(localPos1, localPos2));
}
