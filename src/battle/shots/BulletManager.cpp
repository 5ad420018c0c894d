/*
 * Creates the bullets of a battle by popping them from a pool, placing them under `parent` and
 * setting them up for their target. A kind with a bullet of its own gets that template as it is,
 * while the plain template is dressed in the kind's look.
 */
#include "battle/shots/BulletManager.h"

#include "app/resources/TPAtlasManager.h"
#include "battle/shots/BulletGo.h"
#include "battle/shots/BulletLook.h"
#include "engine/core/EnumNames.h"
#include "framework/pools/PoolHelper.h"

bool BulletManager::HasOwnBullet(DiceEnum kind) {
    return std::ranges::count(specialBulletGo, kind) > 0;
}

std::string BulletManager::OwnTemplateOf(DiceEnum kind) {
    // The enum's number is part of the template's name, so a kind with value 7 needs a template
    // called "BulletGo7".
    return "BulletGo" + std::to_string(ToInt(kind));
}

void BulletManager::OnCreated() {
    instance = this;
    if (!parent) parent = node;
}

BulletGo& BulletManager::CreateBullet(Fighter& host, DiceEnum diceEnum, VirusGo& enemy) {
    if (!HasOwnBullet(diceEnum)) return CreateNormalBullet(host, diceEnum, enemy);
    return Load(OwnTemplateOf(diceEnum), host, diceEnum, enemy);
}

BulletGo& BulletManager::CreateNormalBullet(Fighter& host, DiceEnum diceEnum, VirusGo& enemy) {
    // A copy, because the sprite may be replaced below and the shared look must stay as it is.
    BulletLook look = BulletLook::Of(diceEnum);
    // A kind's ordinary shot must not be mistaken for its special one.
    if (HasOwnBullet(diceEnum)) look.sprite = TPAtlasManager::GetSprite("HeroAtlas", "bullet_plain");
    BulletGo& bullet = Load(kPlainTemplate, host, diceEnum, enemy);
    bullet.Wear(look);
    return bullet;
}

BulletGo& BulletManager::Load(std::string_view templateName, Fighter& host, DiceEnum diceEnum, VirusGo& enemy) {
    BulletGo& bullet = PoolHelper::InitPool<BulletGo>(templateName, kFolder).Pop(templateName);
    bullet.node.SetParent(*parent);
    // A pooled bullet can come back at another scale, such as a wave that had swollen.
    bullet.node.SetScale(1).SetActive(true);
    bullet.SetBulletInfo(host, diceEnum, enemy);
    return bullet;
}

void BulletManager::RecycleBullets() {
    // Counts down, so that a bullet leaving `parent` on its return does not shift those still to
    // come.
    for (int i = parent->ChildCount(); i-- > 0;) parent->Child(i).Require<BulletGo>().ReturnToPool();
}
