#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

// One sprite of "EffectsAtlas" in a look, or a swarm of copies of it, with all that it does. Lengths are canvas units,
// angles degrees, and the times of keys run from 0 to 1 over the layer's own life:
//
//     Layer("shard", 20).Around(6).Radius({{0, 8}, {1, 40, Ease::OutCubic}}).Facing().Shrinking()
class Layer {
public:
    // With only a width, the height follows the sprite.
    Layer(std::string_view spriteName, float width);
    Layer(std::string_view spriteName, Vec2 size);

    Layer& Tint(Color color) { return Set(tint, color); }
    // Adds to what is behind it instead of covering it.
    Layer& Light(Color color) { return Set(blend, Blend::Additive).Tint(color); }

    // The part of the look's pass in which the layer lives; and how many lives it has in that time.
    Layer& During(float from, float to) { return Set(start, from).Set(end, to); }
    Layer& Repeat(int times) { return Set(repeats, times); }

    Layer& At(Vec2 point) { return Set(origin, point); }
    Layer& Move(Keyframes<Vec2> keys) { return Set(offset, std::move(keys)); }
    Layer& Scale(Keyframes<float> keys) { return Set(scale, std::move(keys)); }
    Layer& Stretch(Keyframes<Vec2> keys) { return Set(stretch, std::move(keys)); }
    Layer& Alpha(Keyframes<float> keys) { return Set(alpha, std::move(keys)); }
    Layer& Turn(Keyframes<float> keys) { return Set(turn, std::move(keys)); }

    // The motions that most layers want.
    Layer& Turned(float degrees) { return Turn({{0, degrees}}); }
    Layer& Spin(float degrees) { return Turn({{0, 0}, {1, degrees}}); }
    Layer& Drift(Vec2 by, Ease ease = Ease::Linear) { return Move({{0, {0, 0}}, {1, by, ease}}); }
    Layer& Growing(float from = 0.2f) { return Scale({{0, from}, {1, 1, Ease::OutCubic}}); }
    Layer& Closing(float to = 0) { return Scale({{0, 1}, {1, to, Ease::InQuad}}); }
    Layer& Shrinking() { return Scale({{0.4f, 1}, {1, 0, Ease::InQuad}}); }
    Layer& Popping() { return Scale({{0, 0}, {0.3f, 1, Ease::OutBack}, {0.7f, 1}, {1, 0, Ease::InQuad}}); }
    Layer& Throbbing(float to) { return Scale({{0, 1}, {0.5f, to, Ease::InOutSine}, {1, 1, Ease::InOutSine}}); }
    Layer& FadingOut(float from = 0.5f) { return Alpha({{from, 1}, {1, 0}}); }
    Layer& Passing() { return Alpha({{0, 0}, {0.2f, 1}, {0.75f, 1}, {1, 0}}); }

    // Copies: evenly round a circle or along an arc, strewn over a box, in a line, or all in one place.
    Layer& Around(int count, float firstDegrees = 90) { return Fan(count, firstDegrees, 360.0f / count); }
    Layer& Fan(int count, float firstDegrees, float stepDegrees);
    Layer& Strewn(int count, Vec2 area) { return Set(copies, count).Set(box, area); }
    Layer& Row(int count, Vec2 pitch) { return Set(copies, count).Set(step, pitch); }
    Layer& Copies(int count) { return Set(copies, count); }

    // For copies round a circle: how far out they are, how far round they have gone, and that their x axes point
    // outwards.
    Layer& Radius(Keyframes<float> keys) { return Set(radius, std::move(keys)); }
    Layer& Flung(float from, float to) { return Radius({{0, from}, {1, to, Ease::OutCubic}}); }
    Layer& Drawn(float from, float to) { return Radius({{0, from}, {1, to, Ease::InQuad}}); }
    Layer& Orbit(float distance, float degrees) { return Radius({{0, distance}}).Swirl(degrees); }
    Layer& Swirl(float degrees) { return Set(swirl, degrees); }
    Layer& Facing() { return Set(facesOutwards, true); }

    // The copies live one after the other, their starts spread over that share of the layer's time. In an endless look
    // they are always spread over all of it.
    Layer& Staggered(float share = 0.5f) { return Set(stagger, share); }
    // Each copy is up to that share smaller and nearer.
    Layer& Uneven(float share = 0.4f) { return Set(unevenness, share); }

private:
    friend struct Look;

    template <class T>
    Layer& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    // Outside 0 to 1 while the copy is not to be seen.
    float LifeOf(int copy, float time, bool isEndless) const;
    void DrawCopy(DrawList& list, int copy, float life, float opacity) const;

    Sprite sprite;
    Vec2 size{};
    Color tint;
    Blend blend = Blend::Normal;

    float start = 0;
    float end = 1;
    int repeats = 1;

    Vec2 origin{};
    Keyframes<Vec2> offset{{0, {0, 0}}};
    Keyframes<float> scale{{0, 1}};
    Keyframes<Vec2> stretch{{0, {1, 1}}};
    Keyframes<float> alpha{{0, 1}};
    Keyframes<float> turn{{0, 0}};

    int copies = 1;
    float firstAngle = 0;
    float angleStep = 0;
    Vec2 box{};
    Vec2 step{};
    Keyframes<float> radius{{0, 0}};
    float swirl = 0;
    bool facesOutwards = false;
    float stagger = 0;
    float unevenness = 0;
};

// How an effect looks and moves: layers from back to front, which play once or round and round. A look has no state,
// so any moment of it can be drawn, and it costs nothing while nobody is looking.
struct Look {
    // The length of one pass.
    float seconds;
    bool isEndless;
    std::vector<Layer> layers;
    // The size that it is drawn for, on each axis that should stretch with its node.
    Vec2 nativeSize{};
    // An endless look has no beginning of its own, so as a rule it fades in.
    bool fadesIn = isEndless;

    static Look Once(float seconds, std::vector<Layer> layers) { return {seconds, false, std::move(layers)}; }
    static Look Endless(float seconds, std::vector<Layer> layers) { return {seconds, true, std::move(layers)}; }

    Look Fitting(Vec2 size) &&;
    Look Abrupt() &&;
    Look With(const std::vector<Layer>& more) &&;

    void Draw(DrawList& list, float elapsed) const;
};
