#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

class Line;

// A flickering bolt between two nodes, drawn by the Line on its own node. Many times a second the straight way is
// broken anew, by pushing the middle of every piece aside, again and again. It starts by itself.
class UVChainLightning : public Component {
public:
    enum class LightningBoltMode { None, Random, Loop, PingPong };
    struct Segment {
        Vec2 start;
        Vec2 end;
    };

    Ref<Node> startPoint;
    Ref<Node> endPoint;
    // How often the pieces are halved, from 1 to 8; anything else gives a straight line.
    int segment = 6;
    // Seconds that the bolt goes on, and that each shape of it lasts.
    float multDuration = 1;
    float onceDuration = 0.05f;
    // The first push aside, as a share of the length.
    float chaosFactor = 0.15f;
    // The line's sprite is a sheet of bolts, stepped through in this way.
    int matTextureRows = 1;
    int matTextureColumns = 1;
    LightningBoltMode animationMode = LightningBoltMode::None;

    // Without both ends it only clears the line.
    void StartLightning(Node* start, Node* end);
    void StopLightning();

    // World positions.
    void GenerateLightning(Vec2 start, Vec2 end, int generations);
    Vec2 GetRandomVector(Vec2 start, Vec2 end, float offsetAmount);
    static Vec2 GetPerpendicularVector(Vec2 directionNormalized);
    void UpdateLineRenderer(std::span<const Segment> segments);
    void SelectOffsetFromAnimationMode();

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;

private:
    Routine Flicker();
    int NextPicture();

    RandomGenerator randomGenerator;
    Ref<Line> lineRenderer;
    int animationOffsetIndex = 0;
    int animationPingPongDir = 1;
    Ref<Node> startTrans;
    Ref<Node> endTrans;
    std::vector<Segment> segmentList;
};
