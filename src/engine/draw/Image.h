#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

class Shine;

// How an image uncovers as its fill amount grows. Radial is a clock's hand, clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };

// A sprite that covers its node's rectangle; without a sprite, a plain rectangle of its colour. A sprite that has
// slices is nine-sliced.
class Image : public Graphic {
public:
    Sprite sprite;
    Tone tone = Tone::Normal;
    // Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    // Scales the borders of a sliced sprite and the tiles of a tiled one.
    float detailScale = 1;

    Fill fill = Fill::None;
    float fillAmount = 1;
    // From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    // Repeats the sprite at its own size. The pattern is shifted by `scroll` tiles, and drifts by itself at
    // `scrollSpeed` tiles a second.
    bool tiled = false;
    Vec2 scroll{};
    Vec2 scrollSpeed{};

    explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(sprite) { color = tint; }

    // Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list) const override;
    Vec2 PreferredSize() const override { return sprite.Size(); }

private:
    Rect Area() const;
    // Calls `visit` with each piece of the picture that the fill leaves, after choosing the sprite in `list`.
    void ForEachPiece(DrawList& list, Tone shownTone, const auto& visit) const;
    void CutToFill(Polygon piece, const Rect& area, const auto& visit) const;
    void DrawShine(DrawList& list, float progress) const;

    friend class Shine;
    Ref<Shine> shine;
};
