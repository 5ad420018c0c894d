// What happens to a die, once.

#include "abilities/effects/templates/EffectKit.h"
#include "battle/board/slots/VerticalSlotsLine.h"
#include "battle/board/templates/SlotsTemplates.h"

using namespace fx;

namespace {

constexpr kit::TextStyle kGainedSp = kit::kBody.Tinted(kAqua);

// The mark and the flight loop until the effect's code is done with them. The strike waits hidden
// under a node of its own, as_ht_pos, so it can be placed apart from the flying figure.
void BuildAssassin(Effect_ID_Assassin& assassin) {
    const Look aim = Look::Endless(0.5f, {Layer("sight", 120).Tint(kBlood).Throbbing(0.9f)});
    // Each loop turns the two daggers by 180 degrees. They sit opposite each other, so one ends
    // where the other began and the loop shows no jump.
    const Look flight = Look::Endless(0.3f, {Spray("puff", 26, 4, 34, Color::Hex(0x4A4070)).Staggered(),
                                             Layer("dagger", 36).Around(2).Orbit(38, 180).Facing(), Layer("hood", 60)});
    // The slashes cross at 42 and -42 degrees. The second starts 0.15 of the way in, about 0.07 s
    // after the first, so they read as two cuts.
    const Look strike =
        Look::Once(0.45f, {Flash(170, kBlood), Spray("shard", 24, 8, 70, kBlood),
                           Layer("slash", 150).Turned(42).During(0, 0.7f).Popping(),
                           Layer("slash", 150).Tint(kBlood).Turned(-42).During(0.15f, 0.85f).Popping()});
    assassin.mark = AddAnimation(assassin.node, "mark", aim).node;
    assassin.as_am = AddAnimation(assassin.node, "as_am", flight).node;
    assassin.as_ht_pos = assassin.node.AddChild("as_ht_pos");
    assassin.as_ht = AddHiddenAnimation(*assassin.as_ht_pos, "as_ht", strike);
}

void BuildFailure(Effect_ID_Fail& failure) {
    // Set first, because the look takes its length from it; the effect and its animation then end
    // together.
    failure.showTime = 0.9f;
    // A plus turned by 45 degrees makes the cross. It shakes to 60 and 32 and is back at 45 by
    // 0.55 of the time, about 0.5 s.
    AddAnimation(failure.node, "Look",
                 Look::Once(failure.showTime,
                            {Spray("puff", 34, 6, 44, kSmoke).During(0, 0.7f),
                             Sign("plus", 64).Tint(kBlood).Turn({{0.2f, 45}, {0.3f, 60}, {0.42f, 32}, {0.55f, 45}})}));
    kit::Label(failure.node, "Word", {0, -32}, 120, TextId::EffectFailed, kit::kSmall.Tinted(kRose));
}

void BuildYield(Effect_ID_Mine& yield) {
    AddAnimation(yield.node, "Look", Look::Once(0.6f, {Flash(90, kAqua), Spray("gem", 18, 5, 46, kAqua).Turned(-90)}));
    yield.spTxt = kit::Label(yield.node, "spTxt", {}, 180, {}, kGainedSp);
    // The same aqua that kGainedSp gives the label; change the two together.
    yield.startColor = kAqua;
}

void BuildSacrifice(Effect_ID_Sacrifice& sacrifice) {
    AddAnimation(sacrifice.node, "Look",
                 Look::Once(1.1f, {Layer("pillar", {100, 170}).Light(kAqua).At({0, 36}).Passing(),
                                   Motes("gem", 18, 7, {84, 40}, 70, kAqua), Sign("chalice", 62, {0, -22})}));
    sacrifice.spText = kit::Label(sacrifice.node, "spText", {}, 240, {}, kGainedSp);
}

Look CellDivision() {
    return Look::Once(0.8f, {Shockwave(130, kPink), Layer("splat", 96).Tint(kPink).Popping(),
                             Spray("bubble", 16, 8, 62, kPink), Sign("dividing_cell", 54, {0, 30})});
}

Look PowerUp() {
    // The arrow picture points right, so it is turned by 90 to point up. The three arrows climb
    // from 26 below the middle to 48 above it, slowing as they go.
    return Look::Once(0.65f, {Layer("veil", 96).Light(kGold.WithAlpha(0.6f)).FadingOut(0),
                              Rim(kGold).Scale({{0, 1}, {1, 1.25f, Ease::OutCubic}}).FadingOut(0.3f),
                              Layer("arrow", 34)
                                  .Tint(kGold)
                                  .Turned(90)
                                  .Row(3, {34, 0})
                                  .At({0, -26})
                                  .Drift({0, 74}, Ease::OutQuad)
                                  .Staggered(0.25f)
                                  .Popping()});
}

// The chasing bulbs of a fairground.
Look SlotLights() {
    Look lights = Look::Endless(0.5f, {Rim(kGold.WithAlpha(0.7f))});
    // Each pass lays two sides of the square, four bulbs 22.5 apart on each. The signs of the
    // steps make the stagger run one way round: for -45 the foot goes leftwards and the left side
    // upwards, for 45 the top goes rightwards and the right side downwards. That is clockwise;
    // flip one sign and the chase breaks at the corners.
    for (const float side : {-45.0f, 45.0f}) {
        const auto bulbs = [] { return Layer("bubble", 13).Tint(kGold).Staggered().Throbbing(0.5f); };
        lights.layers.push_back(bulbs().Row(4, {side / 2, 0}).At({0, side}));
        lights.layers.push_back(bulbs().Row(4, {0, -side / 2}).At({side, 0}));
    }
    return lights;
}

Look Summoning() {
    return Look::Once(0.75f, {Flash(170, kMagic), Layer("runes", 130).Tint(kViolet).Popping().Spin(120),
                              Spray("puff", 32, 7, 56, kFrost), Sign("lamp", 52, {0, 40})});
}

Look Tonic() {
    // The capsule tips from -50 degrees to upright in the first half, 0.375 s, and OutBack swings
    // it slightly past before it rests.
    return Look::Once(0.75f, {Rim(kRose).Passing(), Motes("plus", 24, 6, {90, 50}, 50, kMint),
                              Sign("capsule", 54, {0, 34}).Turn({{0, -50}, {0.5f, 0, Ease::OutBack}})});
}

}  // namespace

void RegisterDiceEffectTemplates() {
    Register(BuildAssassin);
    Register(BuildFailure);
    Register(BuildYield);
    Register(BuildSacrifice);
    Register<Effect_ID_Metastasis>(CellDivision);
    Register<Effect_ID_PowerUp>(PowerUp);
    Register<Effect_ID_Slots>(SlotLights);
    // The reel comes from the board's own templates, so the effect only has to keep the line it
    // gets back.
    Register<Effect_ID_Slots1>([](Effect_ID_Slots1& reel) { reel.slotsLine = BuildDiceReel(reel.node); });
    Register<Effect_ID_Summon>(Summoning);
    Register<Effect_ID_Supplement>(Tonic);
}
