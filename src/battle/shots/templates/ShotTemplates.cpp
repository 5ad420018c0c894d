/*
 * Registers the builders that make a bullet or a damage number on an empty root node. Each path
 * joins a folder and a name, and HUDManager's pool uses the same HUD folder. One plain template
 * serves as the general bullet, while each kind in specialBulletGo gets a template with its own
 * look.
 */
#include "battle/shots/templates/ShotTemplates.h"

#include <fmt/core.h>

#include "battle/shots/BulletGoNormal.h"
#include "battle/shots/BulletGoWave.h"
#include "battle/shots/BulletLook.h"
#include "battle/shots/BulletManager.h"
#include "battle/shots/HUD.h"
#include "engine/scene/Templates.h"
#include "kit/Kit.h"

namespace {

// Kinds without a class of their own fall through to BulletGoNormal.
BulletGo& AddBulletOf(DiceEnum kind, Node& root) {
    if (kind == DiceEnum::DICE_ARROW) return root.Add<BulletGoArrow>();
    if (kind == DiceEnum::DICE_WAVE) return root.Add<BulletGoWave>();
    return root.Add<BulletGoNormal>();
}

// The picture is made without a sprite; BuildOwnBullet dresses it afterwards through Wear. Without
// a trail, `bullet.trail` is left as it was.
void AddBulletPictures(BulletGo& bullet, float side, bool hasTrail) {
    if (hasTrail) bullet.trail = kit::Picture(bullet.node, "trail", {0, -24}, {"HeroAtlas", "bullet_trail"});
    bullet.picture = kit::Picture(bullet.node, "picture", {}, {}, Vec2(side));
}

void BuildPlainBullet(Node& root) {
    AddBulletPictures(root.Add<BulletGoNormal>(), 32, true);
}

void BuildOwnBullet(Node& root, DiceEnum kind) {
    BulletGo& bullet = AddBulletOf(kind, root);
    // The wave spins, and swells to several times its size.
    const bool isWave = kind == DiceEnum::DICE_WAVE;
    AddBulletPictures(bullet, isWave ? 22 : 36, !isWave);
    bullet.Wear(BulletLook::Of(kind));
}

void BuildDamageNumber(Node& root) {
    // Small, and starting low, so that a hail of them stays near the lane.
    root.SetSize({0, 30}).SetPivot({0.5f, 0.3f});
    Text& text = root.Add<Text>("", 20.0f);
    text.outline = 0.15f;
    text.shadow = 0;
    // HUD requires a Text on its node in OnCreated, so the Text is added before it.
    root.Add<HUD>();
}

}  // namespace

void RegisterShotTemplates() {
    const auto pathOf = [](std::string_view name) { return fmt::format("{}/{}", BulletManager::kFolder, name); };
    Templates::Register(pathOf(BulletManager::kPlainTemplate), BuildPlainBullet);
    for (DiceEnum kind : BulletManager::specialBulletGo) {
        // The builder holds its own copy of `kind`, because the loop variable is gone by the time
        // a template is built later.
        Templates::Register(pathOf(BulletManager::OwnTemplateOf(kind)),
                            [kind](Node& root) { BuildOwnBullet(root, kind); });
    }
    Templates::Register(fmt::format("{}/{}", HUD::kFolder, HUD::kTypeName), BuildDamageNumber);
}
