// The pictures of the fields that lie on the lane, each as large as its field reaches.

#include "abilities/effects/templates/EffectKit.h"
#include "abilities/fields/templates/FieldTemplates.h"

using namespace fx;

namespace {

// It has no end of its own: its field takes it along.
Look SporeCloud() {
    // Taken from the field itself, so the picture grows with the reach. The puffs are 46 wide and
    // circle 20 inside the radius, so they stick out by 3. Seven of them move a seventh of a
    // circle per loop, each into the place of the next.
    constexpr float kRadius = FieldReach::kInfectionRadius;
    return Look::Endless(
        2.4f,
        {Layer("glow", kRadius * 2.8f).Tint(kVenom.WithAlpha(0.6f)),
         Layer("puff", 46).Tint(Color::Hex(0x9DC42E, 0.7f)).Around(7).Orbit(kRadius - 20, 360.0f / 7).Throbbing(1.15f),
         Layer("germ", 22).Around(5).Flung(8, kRadius).Swirl(-70).Staggered().Spin(180).Popping()});
}

Look WaitingMine(std::string_view sprite, float width) {
    // The light and the glint share the first 0.4 of the loop: 0.36 seconds lit, then 0.54 dark,
    // which makes the mine blink.
    return Look::Endless(0.9f, {Layer(sprite, width), Layer("glow", 30).Light(kBlood).During(0, 0.4f).Passing(),
                                Layer("glint", 14).Tint(kCream).During(0, 0.4f).Popping()});
}

void BuildMine(Effect_P_Landmine& mine) {
    // Both kinds start hidden, so no mine is seen until one of them is switched on.
    mine.zd1_sm = AddHiddenAnimation(mine.node, "zd1_sm", WaitingMine("mine", 48)).node;
    mine.zd2_sm = AddHiddenAnimation(mine.node, "zd2_sm", WaitingMine("heavy_mine", 58)).node;
}

Look Quicksand() {
    constexpr float kRadius = FieldReach::kSwampRadius;
    return Look::Endless(
        2, {Layer("sand_pit", kRadius * 2.1f), Layer("sand_swirl", kRadius * 1.85f).Spin(-144),
            Layer("chip", 13).Tint(kWood).Around(5).Drawn(kRadius - 8, 2).Swirl(-220).Staggered().Popping()});
}

Look Barrier() {
    // The extra 8 lets the picture reach 4 beyond the shield on each side.
    constexpr float kWidth = FieldReach::kShieldSide + 8;
    return Look::Endless(1.2f, {Layer("glow", {90, 130}).Light(kPink).Throbbing(1.15f), Layer("barrier", kWidth),
                                Layer("glint", 24).At({-8, 12}).During(0, 0.4f).Popping().Spin(90)});
}

void BuildThorns(Effect_P_Thorn& thorns) {
    constexpr float kRadius = FieldReach::kThornRadius;
    // A function, so that both looks below place their eight thorns alike.
    const auto spikes = [] { return Layer("thorn", 24).Around(8).Orbit(kRadius - 10, 0).Facing(); };
    const Keyframes<float> sprouting{{0, 0}, {1, 1, Ease::OutBack}};
    // The thorns are flung out to kRadius - 10, the same radius at which the pulsing ones stand.
    // Keep the two equal, or the thorns jump when one look takes over from the other.
    thorns.frameAnimationNormal = AddAnimation(
        thorns.node, "Rising",
        Look::Once(0.35f, {spikes().Scale(sprouting).Flung(4, kRadius - 10), Layer("bramble", 46).Scale(sprouting)}));
    // The thorns swell to 1.3 while the bramble draws in to 0.93, so the two work against each
    // other.
    thorns.frameAnimationScale = AddHiddenAnimation(
        thorns.node, "Pulsing",
        Look::Endless(0.6f, {spikes().Throbbing(1.3f), Layer("bramble", 46).Throbbing(0.93f)}).Abrupt());
}

}  // namespace

void RegisterPlaceEffectTemplates() {
    // The cloud has no upright side, so it may lie at any angle; the other fields keep theirs.
    Register<Effect_P_Infect>(SporeCloud, Pose::AnyAngle);
    Register<Effect_P_Sand>(Quicksand);
    Register<Effect_P_Shield>(Barrier);
    Register(BuildMine);
    Register(BuildThorns);
}
