// The auras on dice. A die may wear them all at once, so each has its own part of the rim.

#include "abilities/effects/templates/EffectKit.h"

using namespace fx;

namespace {

void AddAuraRow(RowAuraEffect& aura, std::string name, Look look) {
    aura.rows.push_back({.prefab = AddHiddenAnimation(aura.node, std::move(name), std::move(look))});
}

// All round.
void BuildLightRings(Effect_BD_Light& aura) {
    AddAuraRow(aura, "Ring",
               Look::Endless(
                   0.8f, {Layer("halo", 124).Tint(kGold.WithAlpha(0.75f)).Scale({{0, 0.92f}, {1, 1.1f}}).Passing()}));
}

// Up the two sides.
void BuildCriticalSparks(Effect_BD_Critical& aura) {
    const auto sparks = [](float x) {
        return Look::Endless(
            0.9f, {Layer("burst", 22).Tint(kBlood).At({x, -36}).Drift({0, 76}).Copies(2).Staggered().Popping()});
    };
    AddAuraRow(aura, "Left", sparks(-45));
    AddAuraRow(aura, "Right", sparks(45));
}

// Along the foot.
Look Hellfire() {
    return Look::Endless(0.7f, {Layer("glow", {130, 50}).Light(kBlood.WithAlpha(0.7f)).At({0, -44}),
                                Layer("hellfire", 20).Row(5, {18, 0}).At({0, -40}).Staggered().Throbbing(0.65f)});
}

// In the top left corner.
Look Moonlight() {
    return Look::Endless(
        1.6f, {Rim(kViolet.WithAlpha(0.5f)).Throbbing(1.05f), Layer("moon", 34).At({-39, 40}).Throbbing(1.15f),
               Layer("glint", 16).Row(3, {24, 0}).At({10, 46}).Staggered().Popping()});
}

// In the top right corner.
void BuildClock(Effect_BD_Time& aura) {
    const Look clock =
        Look::Endless(3, {Layer("shockwave", 44).Light(kAqua).Repeat(3).Growing(0.5f).FadingOut(), Layer("clock", 28),
                          Layer("clock_hand", 13).Spin(360), Layer("clock_hand", 19).Repeat(3).Spin(360)});
    aura.img = AddAnimation(aura.node, "img", clock, {39, 40}).node;
}

}  // namespace

void RegisterAuraEffectTemplates() {
    Register(BuildLightRings);
    Register(BuildCriticalSparks);
    Register(BuildClock);
    Register<Effect_BD_Hell>(Hellfire);
    Register<Effect_BD_Lunar>(Moonlight);
}
