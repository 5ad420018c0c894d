// What a shot does to the virus that it hits. These play by the hundred, so they are small and quick.

#include "abilities/effects/EffectRotate.h"
#include "abilities/effects/templates/EffectKit.h"

using namespace fx;

namespace {

Look PlainHit() {
    return Look::Once(0.22f, {Bang(40, kCream), Spray("shard", 18, 3, 38, kCream)});
}

Look EnergyHit() {
    return Look::Once(0.3f, {Flash(80, kAqua), Bang(38, kAqua), Spray("gem", 15, 4, 38, kAqua)});
}

// The splash of both kinds of fire reaches 53.
Look FireHit() {
    // The ring is 112 across, a radius of 56, so it ends just outside the splash; the drops stop
    // at 52, just inside it.
    return Look::Once(0.4f, {Shockwave(112, kEmber), Spray("drop", 17, 6, 52, kGold),
                             Layer("fireball", 62).During(0, 0.8f).Popping().Spin(40)});
}

Look FlameHit() {
    return Look::Once(
        0.45f, {Shockwave(112, kBlood), Flash(100, kEmber), Motes("flame", 32, 5, {66, 22}, 26).Staggered(0.3f)});
}

Look IceHit() {
    return Look::Once(0.35f, {Flash(70, kSky), Spray("shard", 22, 6, 38, kFrost), Layer("snowflake", 44).Popping()});
}

Look PoisonHit() {
    return Look::Once(0.38f, {Layer("splat", 48).Tint(kVenom).Popping(), Spray("drop", 15, 5, 40, kVenom)});
}

Look ArrowHit() {
    // The arrow flies in from the lower left and stops at 0.14 of 0.45 seconds, about 0.06 seconds
    // in. The star and the shards start at 0.12, so they burst as it lands. Its turn of 45 degrees
    // matches the diagonal path; the later keys swing it to 57, 37 and 50 and back to 45, as a
    // shaft quivers.
    return Look::Once(0.45f, {Bang(52, kEmber).During(0.12f, 0.7f), Spray("shard", 18, 5, 44, kGold).During(0.12f, 1),
                              Layer("bow_arrow", 62)
                                  .Move({{0, {-52, -52}}, {0.14f, {-15, -15}}})
                                  .Turn({{0.14f, 45}, {0.25f, 57}, {0.38f, 37}, {0.5f, 50}, {0.6f, 45}})
                                  .FadingOut(0.75f)});
}

Look LogHit() {
    return Look::Once(0.45f, {Bang(46, kCream), Spray("shard", 20, 5, 42, kWood).Spin(200),
                              Layer("star", 17).Tint(kGold).At({0, 12}).Fan(3, 20, 50).Orbit(24, 60).Popping()});
}

Look WaveHit() {
    // Spray sets its pieces out from 70 degrees. The second Around starts the drops from 130
    // instead: three pieces lie 120 degrees apart, so the shift of 60 sends each drop between two
    // crests.
    return Look::Once(
        0.4f, {Shockwave(84, kSky), Spray("crest", 20, 3, 32, kSky), Spray("drop", 14, 3, 44, kFrost).Around(3, 130)});
}

Look SolarHit() {
    // Twice the effect's native radius, turned from world into canvas units, so the rays and the
    // ring keep to the size that the effect class works with.
    constexpr float kDiameter = 2 * Effect_IV_Solar::kNativeRadius * kCanvasUnitsPerWorldUnit;
    return Look::Once(0.4f, {Layer("rays", kDiameter).Light(kEmber).Growing(0.4f).Spin(25).FadingOut(0.3f),
                             Shockwave(kDiameter, kGold),
                             Layer("corona", 52).Tint(kGold).During(0, 0.7f).Popping().Spin(-40), Flash(70, kCream)});
}

Look JackpotHit() {
    // The bolt picture lies lengthwise, so a quarter turn stands it up. At 90 long and centred on
    // 36, it reaches from 81 above the middle down to 9 below it.
    return Look::Once(0.6f, {Shockwave(100, kMagic), Bang(70, kMagic), Spray("star", 22, 7, 52, kGold).Spin(180),
                             Layer("bolt_a", 90).Tint(kCream).At({0, 36}).Turned(90).During(0, 0.35f).FadingOut()});
}

Look InstantDeath() {
    // The skull is given a rise of 34 in place of the 14 that Sign sets. The slash is over after
    // 0.3 of 0.8 seconds, so the skull has most of the time to itself.
    return Look::Once(0.8f, {Flash(120, kBlood), Spray("puff", 28, 6, 38, kViolet),
                             Layer("slash", 96).Tint(kBlood).Turned(35).During(0, 0.3f).Popping(),
                             Sign("skull", 58).Drift({0, 34}, Ease::OutCubic)});
}

Look Vanishing() {
    // The counterpart of Reappearing: here the twinkles are drawn in from 52 to the middle and the
    // vortex turns by -420, there they fly out and it turns by 420. Change the two together.
    return Look::Once(0.5f, {Flash(110, kMagic), Layer("vortex", 74).Tint(kViolet).Popping().Spin(-420),
                             Layer("twinkle", 18).Around(5).Drawn(52, 0).Swirl(-160).Shrinking()});
}

Look Reappearing() {
    return Look::Once(0.5f, {Shockwave(104, kMagic), Layer("vortex", 70).Tint(kAqua).Spin(420).Closing(),
                             Spray("twinkle", 18, 6, 52, kViolet).Swirl(80)});
}

// Two jagged pictures take turns, which the eye reads as crackling.
Look Bolt(Color color, float height) {
    constexpr float kLength = 120;
    // Each jagged picture has half of the 0.12 seconds, so they swap every 0.06. The beam has no
    // window of its own and bridges the swap. The layers and the fitting share kLength, so the
    // length has to change for all of them at once.
    return Look::Endless(0.12f, {Layer("beam", {kLength, height}).Light(color.WithAlpha(0.7f)),
                                 Layer("bolt_a", {kLength, height}).Tint(color).During(0, 0.5f),
                                 Layer("bolt_b", {kLength, height}).Tint(color).During(0.5f, 1)})
        .Fitting({kLength, 0})
        .Abrupt();
}

Look Jolt(Color color) {
    return Look::Endless(
        0.15f, {Layer("glow", 76).Light(color.WithAlpha(0.5f)), Layer("burst", 26).Tint(kCream).Throbbing(1.3f),
                Layer("bolt_a", {30, 20}).Tint(color).Around(3).Flung(18, 28).Facing()});
}

void BuildChain(Effect_IV_Electric& chain, Color color, float height) {
    // Set by hand, since both models are endless and nothing here goes through Dress. The jolt's
    // loop of 0.15 seconds plays twice in this time.
    chain.showTime = 0.3f;
    // The models are kept in the effect and called after this function has returned, so they
    // capture the colour and the height by value.
    chain.hitModel = [color](Node& hit) {
        hit.Add<EffectAnimation>(Jolt(color));
        hit.Add<EffectRotate>();
    };
    chain.lineModel = [color, height](Node& line) { line.Add<EffectAnimation>(Bolt(color, height)); };
}

void BuildFizzle(Effect_IO_DeInit_Bullet& fizzle) {
    // The animation sits on the effect's own node, with no child between. Dress is not used, so
    // showTime stays as the class has it.
    fizzle.img =
        fizzle.node.Add<EffectAnimation>(Look::Once(0.25f, {Layer("puff", 22).Popping(), Spray("bubble", 8, 4, 18)}));
}

}  // namespace

void RegisterHitEffectTemplates() {
    // These splashes may land at any angle. The looks below that are registered without a pose
    // stay upright, which the arrow's diagonal flight and the skull depend on.
    Register<Effect_IV_HitNormal>(PlainHit, Pose::AnyAngle);
    Register<Effect_IV_Energy>(EnergyHit, Pose::AnyAngle);
    Register<Effect_IV_Fire>(FireHit, Pose::AnyAngle);
    Register<Effect_IV_Ice>(IceHit, Pose::AnyAngle);
    Register<Effect_IV_Wave>(WaveHit, Pose::AnyAngle);
    Register<Effect_IV_Solar>(SolarHit, Pose::AnyAngle);
    Register<Effect_IV_Flame>(FlameHit);
    Register<Effect_IV_Poison>(PoisonHit);
    Register<Effect_IV_Arrow>(ArrowHit);
    Register<Effect_IV_RollWood>(LogHit);
    Register<Effect_IV_Slots_Damage>(JackpotHit);
    Register<Effect_IV_Death>(InstantDeath);
    Register<Effect_IV_Teleport>(Vanishing);
    Register<Effect_IV_Teleport_END>(Reappearing);
    // T is named because it can't be deduced from a lambda. The second class goes to the same
    // builder as an Effect_IV_Electric, but is registered under its own type name.
    Register<Effect_IV_Electric>([](Effect_IV_Electric& chain) { BuildChain(chain, kGold, 32); });
    Register<Effect_IV_ElectricModified>([](Effect_IV_ElectricModified& chain) { BuildChain(chain, kAqua, 46); });
    Register(BuildFizzle);
}
