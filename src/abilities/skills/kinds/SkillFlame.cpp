/*
 * Burns the die's attack down in steps. Shots that succeed count towards a volley of as many shots
 * as the die has pips; a full volley adds to the loss and has the die work out its attack again.
 * Once the loss reaches the whole attack, the flag goes down and RunOnNormal stops shooting.
 */
#include "abilities/skills/kinds/SkillFlame.h"

#include "abilities/effects/Effects.h"
#include "abilities/hurts/SpreadingHurts.h"
#include "battle/board/DiceGo.h"

namespace {

// The flame shrinks with each quarter of the attack that is gone.
float FlameScale(float shareLeft) {
    // A limit belongs to the smaller size: with exactly 0.75 left the scale is 0.8.
    if (shareLeft > 0.75f) return 1;
    if (shareLeft > 0.5f) return 0.8f;
    return shareLeft > 0.25f ? 0.6f : 0.4f;
}

}  // namespace

void SkillFlame::Init(DiceGo& die) {
    SkillBase::Init(die);
    sclDownTotal = 0;
    sclDownCountInWave = 0;
    // The body and the effect both follow this flag, so it is set before they are refreshed.
    SetFlaming(true);
    RefreshBaseSprite();
    RefreshEffect();
}

void SkillFlame::DeInit() {
    SetFlaming(false);
    DeInitEffect();
}

void SkillFlame::RefreshData() {
    sclDown = Param(kLossPerVolley);
    bombScl = Param(kSplashShare);
}

void SkillFlame::RunOnNormal(DiceGo& die) {
    if (!isFlaming || !Shot(die)) return;
    // The count may be past the pips, if the die has just lost one.
    if (++sclDownCountInWave >= Pips()) BurnDown();
}

void SkillFlame::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    AddHurt<HurtFire>(bulletGo, FloorToInt(bombScl * static_cast<float>(ScaledAttack())), BombRadius, die.attackCrtPr);
    SkillBase::LoadBullet(bulletGo, die);
}

void SkillFlame::BurnDown() {
    sclDownCountInWave = 0;
    sclDownTotal += sclDown;
    // With a loss of 0.25 a volley, the fourth volley brings the total to 1 and puts the flame
    // out.
    if (sclDownTotal >= SclDownTotalRule) {
        SetFlaming(false);
        RefreshBaseSprite();
    }
    diceGo->RefreshAttak();
    RefreshEffect();
}

void SkillFlame::SetFlaming(bool value) {
    isFlaming = value;
    diceGo->isFlaming = value;
}

void SkillFlame::RefreshBaseSprite() const {
    ShowBody(isFlaming ? 1 : 2);
}

void SkillFlame::RefreshEffect() {
    if (!isFlaming) return DeInitEffect();
    if (!effect) effect = ExpressionModule::ShowOn<Effect_MR_Flame>(*diceGo->effectNodeAvatar);
    effect->node.SetScale(FlameScale(1 - sclDownTotal));
}

void SkillFlame::DeInitEffect() {
    effect.ReturnToPool();
}
