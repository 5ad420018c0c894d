// The bosses' spells.

#include "abilities/effects/templates/EffectKit.h"

using namespace fx;

namespace {

// A boss stands still for a second in a turning circle, under the sign of what he is about to do.
Look Casting(std::string_view sign, Color color, Color signTint = kWhite) {
    // The streaks' orbit and the runes' spin have opposite signs, so the two circles turn against
    // each other. The white default for signTint leaves a sign in its own colours; only the heart
    // of the recovery spell is given another.
    return Look::Once(1,
                      {Layer("streak", {50, 14}).Light(color).Around(12).Orbit(88, -50).Facing().Turned(180).Passing(),
                       Layer("runes", 136).Tint(color).Popping().Spin(140),
                       Layer("twinkle", 20).Tint(color).Around(6).Drawn(100, 44).Swirl(60).Staggered(0.4f).Popping(),
                       Sign(sign, 52, {0, 58}).Tint(signTint)});
}

Look SnakeNest() {
    return Look::Once(1.2f, {Shockwave(150, kVenom).Repeat(2), Layer("vortex", 96).Tint(kMint).Popping().Spin(-500),
                             Layer("snake", 36).Fan(3, 30, 60).Flung(6, 50).Staggered(0.35f).Popping()});
}

Look Knighting() {
    // The slash is confined to the first 0.45 of the look, about 0.32 s of 0.7 s, while the two
    // arrows go on circling to the end.
    return Look::Once(0.7f, {Layer("veil", 96).Tint(kFrost).FadingOut(0.1f), Spray("puff", 34, 7, 52, kFrost),
                             Layer("arrow", 32).Tint(kSky).Around(2).Orbit(46, 300).Facing().Turned(90).Popping(),
                             Layer("slash", 130).Turned(40).During(0, 0.45f).Popping()});
}

Look LionCharge() {
    // The rings and the streaks repeat at the same rate, four times in the second, so each ring
    // has its burst of streaks. The puffs come half as often.
    return Look::Once(1, {Shockwave(170, kEmber).Repeat(4), Spray("streak", 50, 10, 96, kGold).Repeat(4),
                          Spray("puff", 30, 5, 66, kCream).Repeat(2), Sign("paw", 44, {0, 56})});
}

Look Downgrading() {
    // During takes shares of the whole time, not seconds. The slashes fill the first 0.45 s of 0.9
    // s, and the arrow comes in at 0.225 s, while they are still fading. The arrow picture points
    // right, so a turn of -90 aims it down, the way it drifts.
    return Look::Once(
        0.9f, {Layer("veil", 96).Tint(kBlood.WithAlpha(0.55f)).FadingOut(0.2f),
               Layer("slash", 104).Tint(kCream).Row(3, {22, -8}).Turned(62).During(0, 0.5f).Staggered(0.2f).Popping(),
               Spray("chip", 15, 6, 62, kRose).Spin(200),
               Sign("arrow", 52, {0, 24}).Tint(kBlood).Turned(-90).Drift({0, -48}).During(0.25f, 1)});
}

Look Healing() {
    return Look::Once(1.1f, {Layer("pillar", {120, 180}).Light(kMint.WithAlpha(0.7f)).At({0, 36}).Passing(),
                             Motes("plus", 28, 8, {110, 60}, 64, kMint)});
}

Look Hushing() {
    // Adds to the common casting look a ring of 300, more than twice the width of the runes, in
    // three staggered copies.
    return Casting("seal", kMagic).With({Shockwave(300, kMagic).Copies(3).Staggered()});
}

void BuildCleansing(Effect_BS_CleanUp& cleansing) {
    auto& ring = kit::Picture(cleansing.node, "jh", {}, EffectSprite("cleansing"), {}, kAqua);
    // Additive blending lets the ring brighten what lies behind it instead of covering it.
    ring.blend = Blend::Additive;
    cleansing.jh = ring.node;
}

void BuildMeteor(Effect_BS_Meteorite& meteor) {
    // The warning and the rock loop, because this look cannot know how long the fall will take.
    // The impact plays once and is added hidden, to be turned on when the rock lands.
    const Look warning = Look::Endless(
        0.5f, {Layer("veil", 96).Tint(kBlood.WithAlpha(0.4f)).Passing(), Layer("sight", 116).Tint(kBlood).Spin(90)});
    // The rock comes down from the upper right at 60 degrees, and the offsets have to agree with
    // that turn: 47 / 27, 86 / 50 and 120 / 70 are all close to 1.73, the tangent of 60. Change
    // the angle and the tail's place, the smoke's start and its drift must change too.
    const Look rock =
        Look::Endless(0.3f, {Layer("glow", 200).Light(kEmber),
                             Motes("puff", 44, 4, {40, 40}, 0, kSmoke).At({50, 86}).Drift({70, 120}),
                             Layer("comet_tail", 200).At({27, 47}).Turned(60).Throbbing(1.06f), Layer("meteor", 80)});
    const Look impact =
        Look::Once(0.5f, {Flash(380, kEmber), Shockwave(280, kGold), Spray("puff", 54, 8, 88, kSmoke), Bang(200, kGold),
                          Layer("fireball", 150).Popping(), Spray("chip", 24, 9, 136, Color::Hex(0x9A6A80)).Spin(300)});
    meteor.mz = AddAnimation(meteor.node, "mz", warning).node;
    meteor.fx = AddAnimation(meteor.node, "fx", rock).node;
    meteor.jz = AddHiddenAnimation(meteor.node, "jz", impact).node;
}

Look Sealed(std::string_view seal, float width, Color chains) {
    // Two level chains 84 apart and two upright ones 84 apart make a frame. The seal drops from
    // 2.2 times its size to 1, and OutBack takes it a little below 1 before it settles, like a
    // stamp.
    return Look::Once(0.3f, {Layer("shackle", 104).Tint(chains).Row(2, {0, 84}).Growing(),
                             Layer("shackle", 104).Tint(chains).Row(2, {84, 0}).Turned(90).Growing(),
                             Layer(seal, width).At({0, -40}).Scale({{0, 2.2f}, {1, 1, Ease::OutBack}})});
}

void BuildSilenceSeal(Effect_BS_Silence& silence) {
    silence.jz01 = AddAnimation(silence.node, "jz01", Sealed("legend_seal", 46, kGold)).node;
    silence.jz02 = AddAnimation(silence.node, "jz02", Sealed("seal", 40, kViolet)).node;
}

}  // namespace

// An effect that is only a look is registered by its type with a function that returns the look.
// One whose code needs its parts has a builder instead, which fills the members, and the type
// comes from the builder's parameter.
void RegisterBossEffectTemplates() {
    Register<Effect_BS_BeckonSelf>([] { return Casting("snake", kVenom); });
    Register<Effect_BS_ChangeSF>([] { return Casting("helm", kSky); });
    Register<Effect_BS_CleanUpSF>([] { return Casting("wand", kAqua); });
    Register<Effect_BS_DowngradeSF>([] { return Casting("paw", kBlood); });
    Register<Effect_BS_MeteoriteSF>([] { return Casting("meteor", kEmber); });
    Register<Effect_BS_RecoverySF>([] { return Casting("heart", kMint, kRose); });
    Register<Effect_BS_Silence_Start>(Hushing);
    Register<Effect_BS_BeckonEnter>(SnakeNest);
    Register<Effect_BS_Change>(Knighting);
    Register<Effect_BS_Charge>(LionCharge);
    Register<Effect_BS_Downgrade>(Downgrading);
    Register<Effect_BS_Recovery>(Healing);
    Register(BuildCleansing);
    Register(BuildMeteor);
    Register(BuildSilenceSeal);
}
