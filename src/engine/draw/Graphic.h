#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class DrawList;

// Additive graphics only ever brighten what is behind them: glows, sparks, beams.
enum class Blend { Normal, Additive };

// What a node shows: a picture, a text, particles, a line. A node has at most one, and it is drawn while enabled.
class Graphic : public Component {
public:
    Color color = kWhite;
    Blend blend = Blend::Normal;

    Graphic();

    // Adds the graphic's shapes in its node's local space. The list applies `color`, `blend`, fades and masks.
    virtual void Draw(DrawList& list) const = 0;
    // The size that a layout should give it.
    virtual Vec2 PreferredSize() const { return {}; }
};
