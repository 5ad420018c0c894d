/*
 * Draws an animated picture purely from the time since it began, with no state kept between
 * frames. Look::Draw turns that time into a share of the pass, a layer's LifeOf turns the share
 * into the life of one copy, and DrawCopy places the sprite for that life. A life outside 0 to 1
 * means that the copy is not to be seen just then.
 */
#include "abilities/effects/Look.h"

#include "engine/draw/Atlases.h"
#include "engine/draw/DrawList.h"

namespace {

constexpr float kEntranceSeconds = 0.1f;

// Steps of these irrational lengths fill 0 to 1 evenly and without a visible pattern, whatever the number of copies.
constexpr float kAcrossStep = 0.7548777f;
constexpr float kUpStep = 0.5698403f;
constexpr float kSizeStep = 0.618034f;

// Gives a copy the same place on every frame, where a random number would make it jump. With
// kSizeStep, copies 0, 1 and 2 get about 0.5, 0.118 and 0.736.
float Scattered(int copy, float step) {
    return glm::fract(0.5f + static_cast<float>(copy) * step);
}

}  // namespace

// The height follows from the sprite's proportions: a 200 by 50 sprite at width 100 becomes 25
// high. Without a sprite it stays 0, and DrawCopy then skips the layer.
Layer::Layer(std::string_view spriteName, float width) : Layer(spriteName, {width, 0}) {
    if (sprite) size.y = width * sprite.Size().y / sprite.Size().x;
}

Layer::Layer(std::string_view spriteName, Vec2 size) : sprite(Atlases::Get("EffectsAtlas", spriteName)), size(size) {}

Layer& Layer::Fan(int count, float firstDegrees, float stepDegrees) {
    return Set(copies, count).Set(firstAngle, firstDegrees).Set(angleStep, stepDegrees);
}

// A layer from 0.2 to 0.6 is halfway through at time 0.4; with 3 repeats that is 1.5 rounds, so a
// life of 0.5.
float Layer::LifeOf(int copy, float time, bool isEndless) const {
    const float share = (time - start) / (end - start);
    if (share < 0 || share > 1) return share;

    // At the very end fract would fall back to 0 and show the first pose again, so a share of 1 is
    // kept as 1.
    const float life = share < 1 ? glm::fract(share * repeats) : 1;
    if (stagger == 0 || copies == 1) return life;
    if (isEndless) return glm::fract(life + static_cast<float>(copy) / copies);
    // With a stagger of 0.5, three copies live from 0 to 0.5, from 0.25 to 0.75 and from 0.5 to 1.
    // A single copy has returned above, which keeps copies - 1 from being 0.
    return (life - stagger * copy / (copies - 1)) / (1 - stagger);
}

void Layer::DrawCopy(DrawList& list, int copy, float life, float opacity) const {
    // The same factor shrinks a copy and its distance from the centre. With an unevenness of 0.4,
    // copy 0 gets 0.8.
    const float vigour = 1 - unevenness * Scattered(copy, kSizeStep);
    const Vec2 shownSize = size * stretch.At(life) * scale.At(life) * vigour;
    const Color color = tint.WithAlpha(tint.a * alpha.At(life) * opacity);
    if (color.a <= 0 || shownSize.x == 0 || shownSize.y == 0) return;

    const float angle = firstAngle + angleStep * copy + swirl * life;
    const Vec2 inBox = box * (Vec2(Scattered(copy, kAcrossStep), Scattered(copy, kUpStep)) - 0.5f);
    // Centres the row on the origin: three copies sit at -1, 0 and 1 steps.
    const Vec2 inRow = step * (copy - (copies - 1) / 2.0f);
    const Vec2 centre = origin + inBox + inRow + Direction(angle) * radius.At(life) * vigour + offset.At(life);
    list.AddSprite(sprite, centre, shownSize, turn.At(life) + (facesOutwards ? angle : 0), color);
}

Look Look::Fitting(Vec2 size) && {
    nativeSize = size;
    return std::move(*this);
}

Look Look::Abrupt() && {
    fadesIn = false;
    return std::move(*this);
}

// The added layers come last in the list and so are drawn over the earlier ones.
Look Look::With(const std::vector<Layer>& more) && {
    layers.insert(layers.end(), more.begin(), more.end());
    return std::move(*this);
}

void Look::Draw(DrawList& list, float elapsed) const {
    // An endless look wraps round, while a finite one stays at 1 and so holds its last pose. The
    // fade-in goes by seconds and not by share, so it takes equally long in short and long looks.
    const float time = isEndless ? glm::fract(elapsed / seconds) : std::min(elapsed / seconds, 1.0f);
    const float opacity = fadesIn ? Clamp01(elapsed / kEntranceSeconds) : 1;
    for (const Layer& layer : layers) {
        list.SetBlend(layer.blend);
        for (int copy = 0; copy < layer.copies; ++copy) {
            const float life = layer.LifeOf(copy, time, isEndless);
            if (life >= 0 && life <= 1) layer.DrawCopy(list, copy, life, opacity);
        }
    }
}
