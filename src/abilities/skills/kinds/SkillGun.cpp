/*
 * Picks a mode from the pips on each refresh; the mode then decides the body, the number of shots
 * and the hurts on a bullet. The spread points the die at one target after another, so each of its
 * shots takes the same path as a plain one.
 */
#include "abilities/skills/kinds/SkillGun.h"

#include <algorithm>
#include <stdexcept>

#include "abilities/hurts/DirectHurts.h"
#include "abilities/hurts/LaneWalk.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"

namespace {

SkillGun::Mode GunModeOf(int pips) {
    if (std::ranges::count(SkillGun::MergeLvsMode0, pips)) return SkillGun::Mode::Normal;
    if (std::ranges::count(SkillGun::MergeLvsMode1, pips)) return SkillGun::Mode::Mutiple;
    if (std::ranges::count(SkillGun::MergeLvsMode2, pips)) return SkillGun::Mode::Sniple;
    // The three lists cover 1 to 7 between them, so only a count outside that range gets here.
    throw std::out_of_range("DiceGo.mergeLv");
}

}  // namespace

void SkillGun::RefreshData() {
    mode = GunModeOf(Pips());
    damageSclBoss = Param(kBossShare);
    RefreshBaseSprite();
    // The die has worked out its interval for the mode that it had before.
    diceGo->RefreshShotInterval();
}

void SkillGun::RefreshBaseSprite() const {
    constexpr int kSpreadBody = 3;
    constexpr int kSniperBody = 4;
    // Pips 1 and 2 have a body each, and 3 to 6 share body 3.
    ShowBody(mode == Mode::Sniple ? kSniperBody : std::min(Pips(), kSpreadBody));
}

void SkillGun::RunOnNormal(DiceGo& die) {
    if (mode == Mode::Mutiple) {
        ShootSpread(die);
    } else {
        Shot(die);
    }
}

void SkillGun::ShootSpread(DiceGo& die) {
    if (!die.enermy || Host().Lane().empty()) return;
    // With 5 pips this asks for 4 viruses, and the die's own target makes the fifth.
    std::vector<VirusGo*> targets = LaneWalk::Nearest(Host().Lane(), *die.enermy, Pips() - 1);
    // Its own target comes last, and so stays its target.
    targets.push_back(die.enermy);
    for (VirusGo* target : targets) {
        // Shot is given no target, so the die's own has to change before each call.
        die.SetEnermy(target);
        Shot(die);
    }
}

void SkillGun::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    if (mode == Mode::Sniple) {
        const float share = MonsterMoudule::IsBossMonster(die.enermy->monsterEnum) ? damageSclBoss : 1;
        AddHurt<HurtPercent>(bulletGo, share, die.attackCrtPr);
    }
    SkillBase::LoadBullet(bulletGo, die);
}
