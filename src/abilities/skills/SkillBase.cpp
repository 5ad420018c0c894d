/*
 * Carries a shot from the die to the barrel: a bullet is created, loaded with hurts and fired.
 * Kinds change a shot by overriding one of these steps, while the rest stays as it is. The small
 * readers at the end take their numbers from the die, so they need one that is set by Init and not
 * yet recycled.
 */
#include "abilities/skills/SkillBase.h"

#include <fmt/format.h>

#include "abilities/hurts/DirectHurts.h"
#include "app/dice/DiceModule.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/board/BarrelGo.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/BulletGo.h"
#include "battle/shots/BulletManager.h"

void SkillBase::Init(DiceGo& die) {
    diceGo = die;
}

// DeInit runs before the die is forgotten, since a kind may need it to clean up. A skill that
// never got a die skips DeInit.
void SkillBase::OnRecycle() {
    if (diceGo) DeInit();
    diceGo = nullptr;
    ISkill::OnRecycle();
}

BulletGo* SkillBase::Shot(DiceGo& die) {
    if (!die.enermy) return nullptr;
    BulletGo& bulletGo = CreateBullet(die);
    LoadBullet(bulletGo, die);
    die.barrel->Fire(bulletGo);
    return &bulletGo;
}

BulletGo& SkillBase::CreateBullet(DiceGo& die) {
    return BulletManager::instance->CreateBullet(*die.host, die.diceEnum, *die.enermy);
}

void SkillBase::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    // Death goes in first, so a target it kills does not take the plain damage as well.
    ConfigBulletGoDeath(bulletGo, die);
    ConfigBulletGoNormal(bulletGo, die);
}

void SkillBase::ConfigBulletGoDeath(BulletGo& bulletGo, DiceGo& die) {
    // Big bosses never get this hurt, whatever the chance.
    if (die.attackDeathPr <= 0 || MonsterMoudule::IsBigBossMonster(die.enermy->monsterEnum)) return;
    AddHurt<HurtDeath>(bulletGo, die.attackDeathPr);
}

HurtNormal* SkillBase::ConfigBulletGoNormal(BulletGo& bulletGo, DiceGo& die) {
    if (die.attack <= 0) return nullptr;
    return &AddHurt<HurtNormal>(bulletGo, ScaledAttack(), die.attackCrtPr);
}

void SkillBase::Append(BulletGo& bulletGo, IHurt& hurt) {
    bulletGo.hurts.emplace_back(hurt);
}

float SkillBase::Param(int slot) const {
    return DiceModule::Instance().GetSkillParam(Host(), diceGo->diceEnum, Pips(), slot);
}

int SkillBase::GainPerSecond(int slot, std::initializer_list<int> factors) const {
    // Without a die there is nothing to ask, and an interval of 0 would divide by zero.
    if (!diceGo || diceGo->shotInterval <= 0) return 0;
    float gain = DiceModule::Instance().GetSkillParamOnUpgrade(diceGo->diceEnum, slot);
    for (const int factor : factors) gain *= static_cast<float>(factor);
    // A gain of 3 with a factor of 2 and a shot every 4 seconds is 1.5, which gives 1.
    return FloorToInt(gain / diceGo->shotInterval);
}

int SkillBase::Pips() const {
    return diceGo->mergeLv;
}

Fighter& SkillBase::Host() const {
    return *diceGo->host;
}

int SkillBase::ScaledAttack() const {
    return diceGo->CalcuAtkAtAtkScl(diceGo->attack);
}

Vec2 SkillBase::DicePosition() const {
    return diceGo->node.WorldPosition();
}

void SkillBase::ShowBody(int number) const {
    // Number 3 gives a name ending in _body03.
    const std::string name = fmt::format("{}_body{:02}", diceGo->Summary().path, number);
    diceGo->SetBasePlateSprite(TPAtlasManager::GetSprite("HeroAtlas", name));
}
