/*
 * Builds the shared parts of the effect templates: ready-made layers, nodes that play a look, and
 * the registration of builders. A family's file registers a builder under its effect's type name;
 * when the builder runs on a root node, it adds the effect component and either wires parts by
 * hand or lets Dress attach a single look. The layer helpers return a Layer by value, so callers
 * can chain further settings onto the result.
 */
#include "abilities/effects/templates/EffectKit.h"

#include <fmt/core.h>

#include "abilities/effects/EffectRotate.h"
#include "engine/draw/Atlases.h"

namespace fx {

Layer Flash(float diameter, Color color) {
    return Layer("glow", diameter).Light(color).During(0, 0.6f).Growing(0.6f).FadingOut(0.2f);
}

Layer Shockwave(float diameter, Color color) {
    return Layer("shockwave", diameter).Light(color).Growing().FadingOut(0.3f);
}

Layer Bang(float width, Color color) {
    return Layer("burst", width).Tint(color).During(0, 0.6f).Scale({{0, 0.4f}, {0.3f, 1, Ease::OutBack}, {1, 0}});
}

Layer Spray(std::string_view sprite, float width, int count, float reach, Color color) {
    // Pieces start a quarter of the way out, so a reach of 52 throws them from 13 to 52.
    return Layer(sprite, width)
        .Tint(color)
        .Around(count, 70)
        .Flung(reach / 4, reach)
        .Facing()
        .Uneven(0.25f)
        .Shrinking();
}

Layer Motes(std::string_view sprite, float width, int count, Vec2 area, float rise, Color color) {
    return Layer(sprite, width).Tint(color).Strewn(count, area).Drift({0, rise}).Staggered().Uneven(0.3f).Popping();
}

Layer Sign(std::string_view sprite, float width, Vec2 at) {
    // Full size by 0.22, held until 0.82, then shrunk to nothing, so it needs no fade.
    return Layer(sprite, width)
        .At(at)
        .Drift({0, 14}, Ease::OutCubic)
        .Scale({{0, 0}, {0.22f, 1, Ease::OutBack}, {0.82f, 1}, {1, 0, Ease::InBack}});
}

Layer Rim(Color color) {
    return Layer("halo", 128).Light(color);
}

Sprite EffectSprite(std::string_view name) {
    return Atlases::Get("EffectsAtlas", name);
}

EffectAnimation& AddAnimation(Node& parent, std::string name, Look look, Vec2 position) {
    // The size is read first, because the next statement gives the look away.
    const Vec2 size = look.nativeSize;
    return parent.AddChild(std::move(name), position, size).Add<EffectAnimation>(std::move(look));
}

EffectAnimation& AddHiddenAnimation(Node& parent, std::string name, Look look, Vec2 position) {
    auto& animation = AddAnimation(parent, std::move(name), std::move(look), position);
    animation.node.SetActive(false);
    return animation;
}

void RegisterTemplate(std::string_view typeName, Template build) {
    // The key is the prefab path, a slash and the type name, so GetPrefabPath has to know the
    // type.
    Templates::Register(fmt::format("{}/{}", ExpressionModule::GetPrefabPath(typeName), typeName), std::move(build));
}

void Dress(ExpressionEffect& effect, Look look, Pose pose) {
    // An endless look has no length to lend, and a FrameAniExpressionEffect keeps its own
    // showTime. Otherwise a look of 0.4 seconds gives a showTime of 0.4. This must come before the
    // look is moved from.
    if (!look.isEndless && !dynamic_cast<FrameAniExpressionEffect*>(&effect)) effect.showTime = look.seconds;
    if (pose == Pose::Upright) {
        effect.node.Add<EffectAnimation>(std::move(look));
    } else {
        // Showing an effect sets its own node upright, so it is a child that turns.
        AddAnimation(effect.node, "Look", std::move(look)).node.Add<EffectRotate>();
    }
}

}  // namespace fx

void RegisterEffectTemplates() {
    RegisterHitEffectTemplates();
    RegisterStrikeEffectTemplates();
    RegisterDiceEffectTemplates();
    RegisterScreenEffectTemplates();
    RegisterPlaceEffectTemplates();
    RegisterMarkEffectTemplates();
    RegisterAuraEffectTemplates();
    RegisterBossEffectTemplates();
    RegisterMorphEffectTemplates();
}
