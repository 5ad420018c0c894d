/*
 * Draws the lanes of a battlefield and the portal and keep that stand on them. Each list of
 * corners is cut into straight stretches, and a stretch that several lanes share is kept once. The
 * stretches are then painted in layers, from the widest bed to the paving and the moving arrows.
 * Each layer of the bed is finished for all stretches before the next begins, which is what lets
 * corners and junctions run into one another.
 */
#include "battle/screens/templates/LaneParts.h"

#include <algorithm>
#include <vector>

#include "kit/Kit.h"

namespace {

constexpr float kRoadWidth = 82;

struct RoadStretch {
    Vec2 from, to;

    bool operator==(const RoadStretch&) const = default;
};

// A picture along the stretch, with its x axis in the way of travel.
Image& LayAlong(Node& road, const RoadStretch& stretch, std::string_view sprite, float overhang, float width,
                Color tint) {
    // The picture is centred on the stretch and reaches `overhang` past both ends. A stretch of
    // 100 with an overhang of 14 becomes 128 long, and with -30 it becomes 40.
    const Vec2 way = stretch.to - stretch.from;
    Image& image = kit::Picture(road, std::string(sprite), stretch.from + way / 2.0f, {"BattleFieldAtlas", sprite},
                                {glm::length(way) + 2 * overhang, width}, tint);
    image.node.SetRotation(std::atan2(way.y, way.x) / kRadiansPerDegree);
    return image;
}

void LayBed(Node& road, std::span<const RoadStretch> stretches, float width, Color tint) {
    for (const RoadStretch& stretch : stretches) {
        // Half the width past each end fills the square at a corner, where two beds would
        // otherwise leave a notch.
        Image& bed = LayAlong(road, stretch, "lane_bed", width / 2, width, tint);
        // Ties the scale of the sprite's detail to the width of the bed, as the three beds differ
        // in width.
        bed.detailScale = width / bed.sprite.Size().y;
    }
}

void LaySurface(Node& road, const RoadStretch& stretch) {
    constexpr float kClearOfCorner = -30;
    // The level stretches pave the corners.
    const float overhang = stretch.from.y == stretch.to.y ? 14 : kClearOfCorner;
    LayAlong(road, stretch, "lane_paving", overhang, 60, kWhite).tiled = true;
    Image& arrows = LayAlong(road, stretch, "lane_arrows", kClearOfCorner, 28, kWhite.WithAlpha(0.22f));
    arrows.tiled = true;
    // Scrolls along the picture's own x axis, which `LayAlong` has turned from `from` to `to`. The
    // order of the corners therefore decides which way the arrows run.
    arrows.scrollSpeed = {0.3f, 0};
}

}  // namespace

void AddRoads(Node& parent, std::initializer_list<std::span<const Vec2>> lanes, LaneColours colours) {
    std::vector<RoadStretch> stretches;
    for (const auto& corners : lanes) {
        // A lane of fewer than two corners adds nothing.
        for (size_t i = 1; i < corners.size(); ++i) {
            const RoadStretch stretch{corners[i - 1], corners[i]};
            // A shared stretch laid twice would show its translucent arrows twice as strongly.
            // Only the same two corners in the same order count as equal.
            if (std::ranges::count(stretches, stretch) == 0) stretches.push_back(stretch);
        }
    }
    Node& road = parent.AddChild("Road");
    // Widths of 82, 74 and 66 leave a rim of 4 on each side for the ink and another 4 for the
    // kerb.
    LayBed(road, stretches, kRoadWidth, kit::kInk);
    LayBed(road, stretches, kRoadWidth - 8, colours.kerb);
    LayBed(road, stretches, kRoadWidth - 16, colours.floor);
    for (const RoadStretch& stretch : stretches) LaySurface(road, stretch);
}

void AddPortal(Node& parent, Vec2 position) {
    Node& portal = parent.AddChild("Portal", position);
    kit::Glow(portal, {}, 170, kit::kRose.WithAlpha(0.5f)).node.Add<kit::Pulse>(0.18f, 1.8f);
    kit::Picture(portal, "Rim", {}, {"BattleFieldAtlas", "portal"});
    kit::Picture(portal, "Swirl", {}, {"BattleFieldAtlas", "portal_swirl"}).node.Add<kit::Spin>(-150.0f);
}

Node& AddKeep(Node& parent, std::string name, Vec2 position, std::string_view sprite) {
    Node& keep = parent.AddChild(std::move(name), position, {88, 108});
    kit::Glow(keep, {}, 170, kit::kSky.WithAlpha(0.4f));
    kit::Picture(keep, "Tower", {0, 10}, {"BattleFieldAtlas", sprite});
    return keep;
}
