// What changes the look of a die. Most of it lies between the die's plate and its pips.

#include "abilities/effects/templates/EffectKit.h"

using namespace fx;

namespace {

void BuildComboCounter(Effect_MR_Combo& counter, Color color) {
    // The die's lower edge is at -48. A plate 30 high around -42 reaches from -27 to -57, so it
    // hangs over that edge.
    constexpr Vec2 kFootOfDie{0, -42};
    counter.bgImg = kit::Picture(counter.node, "bgImg", kFootOfDie, EffectSprite("plate"), {52, 30}, color).node;
    counter.comboText = kit::Label(counter.node, "comboText", kFootOfDie, 42, {}, kit::kSmall.Sized(20));
}

void BuildComboPop(Effect_MR_Combo_Count& pop) {
    // The star and the word share this one node, so whatever the effect does to img moves both
    // together.
    pop.img = pop.node.AddChild("img");
    kit::Picture(*pop.img, "Burst", {}, EffectSprite("burst"), {104, 66}, kPink);
    kit::Label(*pop.img, "Word", {}, 90, TextId::EffectCombo, kit::kSmall);
}

void BuildCog(Effect_MR_Gear& gear) {
    gear.img = kit::Picture(gear.node, "img", {0, 3}, EffectSprite("cog"), {84, 84}, Color::Hex(0xE8961E)).node;
}

void BuildGunChange(Effect_MR_Gun& gun) {
    // This has to come before the looks are made, because addWeapon reads it for their length.
    gun.showTime = 0.9f;
    // Makes one hidden part per weapon, different in sign and colour alone. It holds the effect by
    // reference, which is fine because it is called just here and not stored.
    const auto addWeapon = [&gun](std::string name, std::string_view sign, Color color) -> Node& {
        const Look look =
            Look::Once(gun.showTime, {Rim(color).FadingOut(), Spray("shard", 22, 8, 70, color).During(0, 0.6f),
                                      Bang(110, color).During(0, 0.4f), Sign(sign, 70)});
        return AddHiddenAnimation(gun.node, std::move(name), look).node;
    };
    gun.qx_bf02 = addWeapon("qx_bf02", "twin_shot", kGold);
    gun.qx_bf03 = addWeapon("qx_bf03", "spread_shot", kEmber);
    gun.qx_bf04 = addWeapon("qx_bf04", "crosshair", kCream);
}

Look Blaze() {
    // Four flames 21 apart stand at -31.5, -10.5, 10.5 and 31.5 along the upper edge of the die.
    // Staggering keeps them from pulsing in step.
    return Look::Endless(0.5f, {Layer("glow", 130).Light(kEmber.WithAlpha(0.7f)).Throbbing(1.1f),
                                Layer("flame", 30).Row(4, {21, 0}).At({0, 42}).Staggered().Throbbing(0.7f),
                                Motes("twinkle", 12, 3, {70, 10}, 26, kGold).At({0, 48})});
}

Layer Winds(float diameter, int count, float degrees, Color color) {
    // For a loop without a jump, the degrees must be a whole multiple of 360 / count, so that each
    // wisp ends where another began. A look that plays once is free of this.
    return Layer("wisp", diameter).Tint(color).Around(count).Facing().Swirl(degrees);
}

Look GaleRising() {
    return Look::Once(0.35f, {Winds(150, 3, -300, kWhite).Closing(0.7f), Spray("leaf", 20, 5, 66, kMint).Swirl(-120)});
}

Look GaleBlowing() {
    // Three wisps are 120 degrees apart and swirl by 240, so each ends two places on. The two
    // leaves orbit by half a circle and swap places. Changing a count means changing its angle
    // too.
    return Look::Endless(0.4f, {Rim(kAqua.WithAlpha(0.7f)), Winds(112, 3, -240, kWhite),
                                Layer("leaf", 18).Tint(kMint).Around(2).Orbit(50, -180).Facing()});
}

Look Sprouting() {
    return Look::Once(0.8f,
                      {Flash(170, kMint), Spray("leaf", 26, 8, 68, kMint).Swirl(50), Sign("sprout", 58, {0, 32})});
}

Look FullMoon() {
    // The moons swap places in each loop of 3 seconds, so one moon takes 6 seconds to go all the
    // way round. The rim's alpha starts and ends at 0.5, so its pulse joins up as well.
    return Look::Endless(3, {Rim(kCream.WithAlpha(0.4f)).Alpha({{0, 0.5f}, {0.5f, 1}, {1, 0.5f}}),
                             Layer("moon", 28).Around(2).Orbit(54, 180),
                             Layer("twinkle", 15).Tint(kViolet).Around(2, 0).Orbit(54, 180).Throbbing(1.4f)});
}

Look SunAwake() {
    // The rays turn by 60 degrees per loop, which joins smoothly if the picture repeats six times
    // round.
    return Look::Endless(2, {Layer("rays", 104).Light(kGold.WithAlpha(0.8f)).Spin(60)});
}

Look Corona() {
    return Look::Endless(
        2, {Layer("glow", 190).Light(kEmber), Layer("corona", 142).Tint(kGold).Spin(-45).Throbbing(1.05f)});
}

Look Whirlwind() {
    // The tornado sways from -14 to 12, -10 and 8 degrees, a little less each time, so it calms as
    // it goes.
    return Look::Once(0.6f, {Winds(150, 4, -420, kFrost).Growing(0.5f).FadingOut(0.6f),
                             Layer("tornado", 84).Popping().Turn({{0, -14}, {0.35f, 12}, {0.7f, -10}, {1, 8}})});
}

}  // namespace

void RegisterMorphEffectTemplates() {
    Register<Effect_MR_Combo>([](Effect_MR_Combo& counter) { BuildComboCounter(counter, kMagic); });
    // The half counter shares the builder through its base class, and differs in its colour and
    // its registered name.
    Register<Effect_MR_ComboHalf>([](Effect_MR_ComboHalf& counter) { BuildComboCounter(counter, kSky); });
    Register(BuildComboPop);
    Register(BuildCog);
    Register(BuildGunChange);
    Register<Effect_MR_Flame>(Blaze);
    Register<Effect_MR_Gale>(GaleRising);
    Register<Effect_MR_Gale1>(GaleBlowing);
    Register<Effect_MR_Growth>(Sprouting);
    Register<Effect_MR_Lunar>(FullMoon);
    Register<Effect_MR_Solar>(SunAwake);
    Register<Effect_MR_Solar1>(Corona);
    Register<Effect_MR_Typhoon>(Whirlwind);
}
