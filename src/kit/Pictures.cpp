/*
 * Puts sprites on new nodes and sets some of them moving. Picture does the drawing for the other
 * builders, directly or through Icon or Glow. Motion comes from the components of Idle.h, added to
 * the very node that should move, while Rays, Sparkles and Hand return a still outer node for the
 * caller to place.
 */
#include "kit/Pictures.h"

#include "kit/Idle.h"

namespace kit {

Image& Picture(Node& parent, std::string name, Vec2 position, Art art, Vec2 size, Color tint) {
    if (size == Vec2{}) size = art.sprite.Size();
    return parent.AddChild(std::move(name), position, size).Add<Image>(art.sprite, tint);
}

Image& Icon(Node& parent, std::string name, Vec2 position, Art art, float side) {
    Image& icon = Picture(parent, std::move(name), position, art, {side, side});
    icon.preserveAspect = true;
    return icon;
}

Image& Glow(Node& parent, Vec2 position, float diameter, Color tint) {
    return Picture(parent, "Glow", position, "glow", Vec2(diameter), tint);
}

Node& Rays(Node& parent, Vec2 position, float diameter, Color tint) {
    Node& light = parent.AddChild("Rays", position);
    Glow(light, {}, diameter * 0.9f, tint.WithAlpha(tint.a * 0.55f));
    // Only the beams turn, clockwise at 14 degrees a second, or once in about 26 seconds; the glow
    // stays still.
    Picture(light, "Beams", {}, "rays", Vec2(diameter), tint.WithAlpha(tint.a * 0.6f)).node.Add<Spin>(-14.0f);
    return light;
}

Node& Sparkles(Node& parent, Vec2 position, Vec2 area) {
    struct Star {
        Vec2 place;
        float side, seconds;
    };
    // Unequal periods keep the stars from ever blinking in step.
    static constexpr Star kStars[] = {{{-0.46f, 0.3f}, 38, 1.7f},
                                      {{0.42f, 0.44f}, 46, 2.1f},
                                      {{0.5f, -0.16f}, 28, 1.3f},
                                      {{-0.36f, -0.4f}, 30, 1.9f},
                                      {{-0.12f, 0.52f}, 24, 1.5f}};
    Node& sparkles = parent.AddChild("Sparkles", position, area);
    for (const Star& star : kStars) {
        // Places are shares of the area: {-0.46, 0.3} of 400 by 200 is {-184, 60}. A growth of -1
        // shrinks each star to nothing halfway through its period and then brings it back.
        Icon(sparkles, "Star", star.place * area, "sparkle", star.side).node.Add<Pulse>(-1.0f, star.seconds);
    }
    return sparkles;
}

Image& RedDot(Node& parent, std::string name, Vec2 position) {
    Image& dot = Picture(parent, std::move(name), position, "red_dot");
    dot.node.Add<Pulse>(0.16f);
    return dot;
}

Image& Spinner(Node& parent, std::string name, Vec2 position) {
    Image& spinner = Picture(parent, std::move(name), position, "spinner");
    spinner.node.Add<Spin>(-300.0f);
    return spinner;
}

Node& Hand(Node& parent, std::string name, Vec2 position) {
    constexpr Vec2 kFromFingertip{26, -50};
    Node& hand = parent.AddChild(std::move(name), position);
    // The glove moves inside the still node, so its fingertip is on the position at the start of
    // each 0.8 second period and {10, -22} away at the middle.
    Picture(hand, "Glove", kFromFingertip, "hand").node.Add<Bob>(Vec2{10, -22}, 0.8f);
    return hand;
}

}  // namespace kit
