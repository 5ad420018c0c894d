// The great blows on the lane: swords, bombs, beams, stars and snow.

#include "abilities/effects/UVChainLightning.h"
#include "abilities/effects/templates/EffectKit.h"
#include "engine/animation/Line.h"

using namespace fx;

namespace {

Look Snowstorm() {
    constexpr Vec2 kHalfField{720, 400};
    // The snow starts half its drift before its place, so its path is centred on the field: the
    // streaks go from (-130, 35) to (130, -35). That falls 70 over 260, about 15 degrees, which is
    // why they are turned by -15. The flakes and the bubbles drift at nearly the same slope;
    // change one drift and its offset, and the turn, together.
    return Look::Once(1.2f, {Layer("glow", kHalfField * 1.5f).Light(kSky.WithAlpha(0.45f)).Passing(),
                             Layer("streak", {150, 7})
                                 .Light(kFrost)
                                 .Strewn(22, kHalfField)
                                 .At({-130, 35})
                                 .Turned(-15)
                                 .Drift({260, -70})
                                 .Staggered(0.6f)
                                 .Passing(),
                             Motes("snowflake", 42, 22, kHalfField, 0).At({-75, 20}).Drift({150, -40}).Spin(160),
                             Motes("bubble", 11, 26, kHalfField * 0.93f, 0).At({-110, 30}).Drift({220, -60})});
}

void BuildBlizzard(Effect_IV_Blizzard& blizzard) {
    constexpr Vec2 kUpperHalf{0, 250};
    // A storm is built just to read its length, so the time is written in one place. BuildBlizzard
    // doesn't go through Dress, which would otherwise set it.
    blizzard.showTime = Snowstorm().seconds;
    blizzard.up = AddAnimation(blizzard.node, "up", Snowstorm(), kUpperHalf).node;
    blizzard.down = AddAnimation(blizzard.node, "down", Snowstorm(), -kUpperHalf).node;
}

Look SwordCut() {
    // The sword arrives at 0.22 of 0.55 seconds, about 0.12 seconds in. The star and the first
    // slash start just before that, and the second slash follows at 0.3, so the cross is cut in
    // two strokes.
    return Look::Once(0.55f,
                      {Layer("sword", 36).Move({{0, {0, 100}}, {0.22f, {0, 26}, Ease::InQuad}}).FadingOut(0.75f),
                       Bang(50, kSky).During(0.2f, 0.7f), Layer("slash", 92).Turned(40).During(0.2f, 0.7f).Popping(),
                       Layer("slash", 92).Turned(-40).During(0.3f, 0.8f).Popping()});
}

// The divine sword hangs this far over its mark, and comes down from 0.6 to 0.7 of its time, as its field's blade does.
constexpr Vec2 kUnderTheSword{0, -128};

Look DivineSwordFall() {
    // The blade sinks in from 0.6 to 0.68, that is from 1.2 to 1.36 seconds, after rising by 22 to
    // draw back. The ring and the shards start at 0.67, as it lands. Moving the fall means moving
    // these windows as well as the field's blade.
    return Look::Once(2, {Layer("runes", 76).Tint(kGold).At(kUnderTheSword).During(0, 0.72f).Spin(200).Passing(),
                          Layer("rays", 150).Light(kGold).During(0, 0.62f).Spin(60).Passing(),
                          Layer("divine_sword", 92)
                              .Scale({{0, 0}, {0.14f, 1, Ease::OutBack}})
                              .Move({{0.1f, {0, 0}}, {0.6f, {0, 22}, Ease::InOutSine}, {0.68f, {0, -92}, Ease::InQuad}})
                              .FadingOut(0.88f),
                          Shockwave(140, kGold).At(kUnderTheSword).During(0.67f, 0.92f),
                          Spray("shard", 24, 8, 62, kCream).At(kUnderTheSword).During(0.67f, 0.92f)});
}

void BuildHolySword(Effect_IV_Holysword& sword) {
    const Look glow = Look::Once(0.8f, {Layer("pillar", {70, 220}).Light(kGold).At({0, 85}).Passing(),
                                        Motes("twinkle", 18, 5, {60, 30}, 70, kCream)});
    // The glow is drawn round its own middle, so its node is moved down to the mark. The falling
    // sword's node stays at the origin, because its layers hold the offset themselves; moving it
    // too would put the ring at -256.
    sword.mj2_sm = AddHiddenAnimation(sword.node, "mj2_sm", glow, kUnderTheSword).node;
    // The plain cut is on from the start, while both mj2 parts wait to be switched on.
    sword.mj1_ht = AddAnimation(sword.node, "mj1_ht", SwordCut());
    sword.mj2_ht = AddHiddenAnimation(sword.node, "mj2_ht", DivineSwordFall());
}

// The blast reaches 53.
Look MineBlast() {
    // The ring is 116 across, a radius of 58, a little more than the reach. The smoke starts at
    // 0.15, so the star and the fireball are seen first.
    return Look::Once(0.55f, {Shockwave(116, kGold), Spray("puff", 36, 6, 42, kSmoke).During(0.15f, 1),
                              Bang(104, kGold).During(0, 0.4f), Layer("fireball", 76).During(0, 0.75f).Popping(),
                              Spray("chip", 13, 7, 64, kSmoke).Spin(300)});
}

void BuildLaser(Effect_IV_Laser& laser) {
    constexpr float kLength = 128;
    // The stretch changes the thickness alone, up to 1.3 and back, so the beam keeps its length
    // and the loop closes. The fitting uses the same kLength as the outer beam.
    const Look beam =
        Look::Endless(0.12f,
                      {Layer("beam", {kLength, 30}).Tint(kBlood).Stretch({{0, {1, 1}}, {0.5f, {1, 1.3f}}, {1, {1, 1}}}),
                       Layer("beam", {kLength * 0.94f, 11}).Light(kWhite)})
            .Fitting({kLength, 0});
    const Look burn =
        Look::Endless(0.25f, {Layer("glow", 90).Light(kBlood), Spray("shard", 16, 5, 40, kGold).Staggered(),
                              Layer("burst", 44).Tint(kCream).Spin(120).Throbbing(1.2f)});
    const Look muzzle = Look::Endless(0.25f, {Layer("glow", 70).Light(kBlood), Layer("glint", 46).Spin(90)});

    // The node is made ahead of the beam's parts, but wired after them, since the lightning needs
    // the muzzle and the burn as its two ends.
    Node& crackle = laser.node.AddChild("Crackle");
    laser.ls_am = AddAnimation(laser.node, "ls_am", beam).node;
    laser.ls_ht = AddAnimation(laser.node, "ls_ht", burn).node;
    laser.ls_am02 = AddAnimation(laser.node, "ls_am02", muzzle).node;

    crackle.Add<Line>(Sprite(), 2.5f).color = kRose;
    auto& lightning = crackle.Add<UVChainLightning>();
    // The lightning runs from the muzzle to the burn. Both ends are given as nodes, not as fixed
    // points.
    lightning.startPoint = laser.ls_am02;
    lightning.endPoint = laser.ls_ht;
    lightning.segment = 4;
    lightning.onceDuration = 0.03f;
    lightning.chaosFactor = 0.07f;
}

// The blast reaches 153.
Look NuclearBlast() {
    // The first ring is 320 across, a radius of 160, just past the reach; the second ends at 150
    // and starts about 0.17 seconds later. The mushroom comes up at 0.08, while the flash still
    // covers it, and outlasts the rest.
    return Look::Once(
        1.1f, {Flash(460, kVenom), Shockwave(320, kVenom).During(0, 0.6f), Shockwave(300, kCream).During(0.15f, 0.8f),
               Spray("puff", 56, 12, 140, kSmoke).During(0.05f, 0.9f), Bang(220, kCream).During(0, 0.3f),
               Layer("mushroom", 170).During(0.08f, 1).Growing(0.3f).Drift({0, 62}, Ease::OutCubic).FadingOut(0.75f)});
}

void BuildNuclear(Effect_IV_Nuclear& bomb) {
    // The warhead's turn starts and ends at -10 degrees, so the rocking has no jump.
    const Look warhead = Look::Endless(0.4f, {Layer("glow", 100).Light(kVenom).Throbbing(1.25f),
                                              Layer("warhead", 46).Turn({{0, -10}, {0.5f, 10}, {1, -10}})});
    bomb.hb_am = AddAnimation(bomb.node, "hb_am", warhead).node;
    // Hidden, so that the warhead is seen alone until the blast is switched on.
    bomb.hb_ht = AddHiddenAnimation(bomb.node, "hb_ht", NuclearBlast());
}

Look FallingStar() {
    // As drawn, the star heads for the lower left, and its tail trails to the upper right. The
    // long streak is 170, with its middle about 79 from the star, so its near end lies just under
    // the star; the short one is placed alike. The twinkles drift by (90, 90), back along the
    // tail.
    return Look::Endless(
        0.4f, {Layer("streak", {170, 34}).Light(kViolet).At({56, 56}).Turned(225),
               Layer("streak", {110, 16}).Light(kCream).At({38, 38}).Turned(225),
               Motes("twinkle", 18, 4, {30, 30}, 0, kCream).Drift({90, 90}), Layer("star", 54).Tint(kGold).Spin(144)});
}

Look StarImpact() {
    return Look::Once(
        0.5f, {Shockwave(120, kViolet), Flash(130, kGold), Layer("star", 72).Tint(kCream).During(0, 0.6f).Popping(),
               Spray("star", 24, 5, 62, kGold).Spin(200)});
}

Look StreamingStar() {
    // The star turns by 144 degrees per loop, two fifths of a circle, so a star with five equal
    // points looks the same at the restart.
    return Look::Endless(0.5f,
                         {Layer("rays", 130).Light(kViolet).Spin(60), Spray("twinkle", 18, 6, 54, kCream).Staggered(),
                          Layer("star", 48).Tint(kGold).Spin(144).Throbbing(1.15f)});
}

Look StarStation() {
    // Starting from 45 degrees puts the four stars on the diagonals. At 61 from the middle they
    // lie about 43 across and 43 up, near the die's corners and clear of its pips.
    return Look::Endless(2, {Rim(kViolet).Alpha({{0, 0.5f}, {0.5f, 1}, {1, 0.5f}}),
                             Layer("star", 24).Tint(kGold).Around(4, 45).Orbit(61, 0).Spin(72).Throbbing(1.2f)});
}

}  // namespace

void RegisterStrikeEffectTemplates() {
    Register(BuildBlizzard);
    Register(BuildHolySword);
    Register(BuildLaser);
    Register(BuildNuclear);
    Register<Effect_IV_Landmine>(MineBlast);
    // The falling, streaming and sitting stars are endless, so Dress leaves their showTime alone;
    // the mine's blast and the star's impact get 0.55 and 0.5 seconds from their looks, unless
    // they are FrameAniExpressionEffects.
    Register<Effect_IV_StarFall>(FallingStar);
    Register<Effect_IV_StarHit>(StarImpact);
    Register<Effect_IV_StarFlow>(StreamingStar);
    Register<Effect_IV_StarSit>(StarStation);
}
