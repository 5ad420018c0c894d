// The marks of the buffs on viruses, and the currents on their lanes.

#include "abilities/effects/ExpressionUtils.h"
#include "abilities/effects/templates/EffectKit.h"

using namespace fx;

namespace {

void BuildJaws(Effect_BV_Absorb& jaws) {
    jaws.db = kit::Glow(jaws.node, {}, 110, kAqua).node;
    // Both jaws use the same picture; the lower one is turned by half a circle so that they face
    // each other.
    jaws.downTransf = kit::Picture(jaws.node, "downTransf", {}, EffectSprite("jaw"), {52, 24}).node.SetRotation(180);
    jaws.upTransf = kit::Picture(jaws.node, "upTransf", {}, EffectSprite("jaw"), {56, 26}).node;
    jaws.spTxt = kit::Label(jaws.node, "spTxt", {}, 140, {}, kit::kSmall.Tinted(kAqua));
}

Look Cracks() {
    // The heart starts at 1.8 times its size and so shrinks into place, while the cracks spread
    // from half size.
    return Look::Once(0.35f, {Spray("chip", 12, 5, 40, kPink), Layer("cracks", 56).Growing(0.5f),
                              Layer("cracked_heart", 28).At({24, 22}).Growing(1.8f)});
}

Look Frost() {
    return Look::Endless(1.6f, {Layer("glow", 76).Tint(kSky.WithAlpha(0.45f)), Layer("frost", 62).At({0, 5}),
                                Layer("glint", 16).Strewn(2, {44, 20}).At({0, 16}).Staggered().Popping()});
}

Look PoisonBubbles() {
    return Look::Endless(1.1f, {Motes("bubble", 15, 3, {40, 10}, 28, kVenom).At({0, 14})});
}

Look PoisonGlow() {
    return Look::Endless(1, {Layer("shockwave", 62).Tint(kVenom.WithAlpha(0.6f)).Throbbing(1.12f)});
}

void BuildInfection(Effect_BV_Inflect& infection) {
    // Each germ turns by a seventh of a circle, about 51 degrees, per loop. The jump back to the
    // start goes unseen as long as the picture repeats seven times round.
    const Look germs = Look::Endless(1.5f, {Layer("germ", 19).Fan(3, 35, 55).Orbit(27, 0).Spin(360.0f / 7)});
    infection.infectImg = AddAnimation(infection.node, "infectImg", germs).node;
}

void BuildLock(Effect_BV_Lock& lock) {
    // OutBack overshoots its end value, so the padlock dips a little below full size before it
    // settles at 1.
    const Keyframes<float> snapping{{0, 1.8f}, {1, 1, Ease::OutBack}};
    // Built by hand rather than with Dress, which would make the 0.25 seconds of the snap the
    // showTime of the whole mark.
    AddAnimation(
        lock.node, "Look",
        Look::Once(0.25f, {Layer("shackle", 66).Turned(32).Growing(), Layer("shackle", 66).Turned(-32).Growing(),
                           Layer("padlock", 34).At({0, 8}).Scale(snapping)})
            .Fitting({50, 50}));
}

// Chevrons that run from one corner of a lane to the next.
Layer Current(Vec2 from, Vec2 to, Color color) {
    constexpr float kPitch = 66;
    // Rounding fits a whole number of chevrons, and the step then stretches to fill the lane: 340
    // / 66 gives 5 chevrons 68 apart, 650 / 66 gives 10 that are 65 apart. The two points must be
    // at least 33 apart, or the count is 0 and the step divides by it.
    const int count = static_cast<int>(std::round(glm::distance(from, to) / kPitch));
    const Vec2 step = (to - from) / static_cast<float>(count);
    // The row is centred half a step back, so its first chevron starts on `from` and its last one
    // a step short of `to`. Each drifts by one step per loop and ends where the next one began,
    // which hides the restart.
    return Layer("chevron", 26)
        .Tint(color.WithAlpha(0.75f))
        .Turned(ExpressionUtils::PointToAngle(from, to))
        .Row(count, step)
        .At((from + to - step) / 2.0f)
        .Drift(step);
}

// The lower side's lane; the upper one mirrors it.
Node& AddCurrent(Node& parent, std::string name, const Look& look, bool isUpper = false) {
    return AddAnimation(parent, std::move(name), look).node.SetScale({1, isUpper ? -1 : 1});
}

// Half the distance between the two sides of the lane, which run at x = -325 and x = 325.
constexpr float kLaneSide = 325;

// It runs with the rival's viruses.
void BuildDuelFlow(Effect_BV_Flow& flow) {
    // The chevrons run in the order of the corners: up the left side, across, and down the right
    // side. Reversing the list reverses the current.
    constexpr Vec2 kCorners[] = {{-kLaneSide, -420}, {-kLaneSide, -80}, {kLaneSide, -80}, {kLaneSide, -420}};
    Look look = Look::Endless(0.4f, {});
    // Four corners make three stretches. They share one loop, so the steps of 68 and 65 give
    // nearly the same speed.
    for (int i = 0; i < 3; ++i) look.layers.push_back(Current(kCorners[i], kCorners[i + 1], kSky));
    flow.pvpUp = AddCurrent(flow.node, "pvpUp", look, true);
    flow.pvpDown = AddCurrent(flow.node, "pvpDown", look);
}

// It runs against the partner's viruses.
void BuildCoopFlow(Effect_BV_Flow_PVE& flow) {
    constexpr float kSeconds = 0.9f;
    // Written for the lower side, from the middle line down; the mirrored copy runs up. The middle
    // stretch lies on y = 0, so it needs no mirroring.
    const Look side = Look::Endless(kSeconds, {Current({-kLaneSide, 0}, {-kLaneSide, -463}, kAqua)});
    flow.up = AddCurrent(flow.node, "up", side, true);
    flow.down = AddCurrent(flow.node, "down", side);
    flow.middle =
        AddCurrent(flow.node, "middle", Look::Endless(kSeconds, {Current({kLaneSide, 0}, {-kLaneSide, 0}, kAqua)}));
}

}  // namespace

void RegisterMarkEffectTemplates() {
    Register<Effect_BV_Crack>(Cracks);
    Register<Effect_BV_Ice>(Frost);
    Register<Effect_BV_Poison>(PoisonBubbles);
    Register<Effect_BV_Poison1>(PoisonGlow);
    // The effect class is deduced from the builder's parameter, so that type alone decides the
    // name it is registered under.
    Register(BuildJaws);
    Register(BuildInfection);
    Register(BuildLock);
    Register(BuildDuelFlow);
    Register(BuildCoopFlow);
}
