/*
 * Draws a bolt by repeatedly breaking a straight line at its middle. StartLightning runs Flicker,
 * which builds a new shape every onceDuration seconds; the finest pieces go to the Line as points,
 * and a picture is then chosen from its sheet. OnCreated has to come first, because it fetches the
 * Line that the other steps write to.
 */
#include "abilities/effects/UVChainLightning.h"

#include "engine/animation/Line.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kMostGenerations = 8;
constexpr float kSelfStartedSeconds = 100;
constexpr float kLeastPush = 0.1f;

}  // namespace

void UVChainLightning::OnCreated() {
    randomGenerator = RandomGenerator(Random::Cosmetic().Next());
    matTextureRows = std::max(matTextureRows, 1);
    matTextureColumns = std::max(matTextureColumns, 1);
    // With a single picture PingPong would count its index up without end, so the sheet is not
    // stepped through at all.
    if (matTextureRows * matTextureColumns == 1) animationMode = LightningBoltMode::None;

    lineRenderer = node.Require<Line>();
    lineRenderer->points.clear();
    lineRenderer->textureScale = 1.0f / Vec2(matTextureColumns, matTextureRows);
}

void UVChainLightning::OnStarted() {
    // Replaces whatever multDuration was set to, and later bolts of this component keep the 100 s
    // too.
    multDuration = kSelfStartedSeconds;
    StartLightning(startPoint, endPoint);
}

void UVChainLightning::OnActivated() {
    // A pooled effect would otherwise show its last bolt, frozen, in every later life.
    StartLightning(startTrans, endTrans);
}

// The ends come in as plain pointers, so StopLightning can clear the fields even when OnActivated
// has passed those same fields.
void UVChainLightning::StartLightning(Node* start, Node* end) {
    StopLightning();
    startTrans = start;
    endTrans = end;
    if (start && end) StartRoutine(Flicker());
}

void UVChainLightning::StopLightning() {
    StopAllRoutines();
    startTrans = endTrans = nullptr;
    lineRenderer->points.clear();
}

Routine UVChainLightning::Flicker() {
    for (float timer = 0; timer < multDuration && startTrans && endTrans; timer += onceDuration) {
        GenerateLightning(startTrans->WorldPosition(), endTrans->WorldPosition(), segment);
        co_await WaitSeconds{onceDuration};
    }
    lineRenderer->points.clear();
}

void UVChainLightning::GenerateLightning(Vec2 start, Vec2 end, int generations) {
    segmentList.assign(1, {start, end});
    // Each generation doubles the pieces, so 8 of them already give 256.
    if (generations > kMostGenerations) generations = 0;

    size_t newest = 0;
    float offset = glm::distance(start, end) * chaosFactor;
    for (int generation = 0; generation < generations; ++generation, offset /= 2) {
        // The list keeps all generations, and `newest` is where the latest begins. Two generations
        // give 1, 2 and 4 pieces, and `newest` ends at 3, so only the last four are drawn. With a
        // length of 100 and a chaosFactor of 0.15, the offsets are 15 and then 7.5.
        for (const size_t count = segmentList.size(); newest < count; ++newest) {
            // A copy, since the insert below may move the list's storage.
            const auto [from, to] = segmentList[newest];
            const Vec2 middle = (from + to) / 2.0f + GetRandomVector(from, to, offset);
            segmentList.insert(segmentList.end(), {{from, middle}, {middle, to}});
        }
    }
    UpdateLineRenderer(std::span(segmentList).subspan(newest));
}

Vec2 UVChainLightning::GetRandomVector(Vec2 start, Vec2 end, float offsetAmount) {
    const Vec2 side = GetPerpendicularVector(start == end ? Vec2{} : glm::normalize(end - start));
    // The added tenth keeps a joint from staying on the straight line: a draw of 0.5 with an
    // offset of 15 pushes by 9.
    const float push = (randomGenerator.Value() + kLeastPush) * offsetAmount;
    return side * (randomGenerator.Value() < 0.5f ? push : -push);
}

Vec2 UVChainLightning::GetPerpendicularVector(Vec2 directionNormalized) {
    return directionNormalized == Vec2{} ? Vec2{1, 0} : Vec2{-directionNormalized.y, directionNormalized.x};
}

void UVChainLightning::UpdateLineRenderer(std::span<const Segment> segments) {
    auto& points = lineRenderer->points;
    points.clear();
    if (segments.empty()) return;
    points.push_back(segments.front().start);
    for (const Segment& piece : segments) points.push_back(piece.end);
    SelectOffsetFromAnimationMode();
}

void UVChainLightning::SelectOffsetFromAnimationMode() {
    const int picture = NextPicture();
    // Pictures are numbered row by row: number 5 in a sheet of 4 columns is column 1, row 1.
    const Vec2 cell(picture % matTextureColumns, picture / matTextureColumns);
    lineRenderer->textureOffset = cell * lineRenderer->textureScale;
}

int UVChainLightning::NextPicture() {
    const int count = matTextureRows * matTextureColumns;
    const int current = animationOffsetIndex;
    switch (animationMode) {
        case LightningBoltMode::None: return 0;
        case LightningBoltMode::Random: return randomGenerator.Range(0, count);
        case LightningBoltMode::Loop: animationOffsetIndex = (current + 1) % count; break;
        case LightningBoltMode::PingPong:
            // The direction turns at both ends, so four pictures run 0, 1, 2, 3, 2, 1, 0. What is
            // returned is the index from before the step.
            if (current == count - 1) animationPingPongDir = -1;
            if (current == 0) animationPingPongDir = 1;
            animationOffsetIndex += animationPingPongDir;
            break;
    }
    return current < count ? current : 0;
}
