/*
 * Turns the parameters of three dice skills into factors on shooting or moving speed. A skill
 * stores its factor first and then has the dice or viruses concerned refresh. Two of the skills
 * act on the opponent's side, which in a teamwork battle is the partner's, so there they pick the
 * parameter that helps. When one of these two leaves, it refreshes that side once more.
 */
#include "abilities/skills/kinds/SpeedSkills.h"

#include <utility>

#include "abilities/effects/Effects.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"

namespace {

bool HasPartner() {
    return BattleModule::Is(BattleType::TEAMWORK_NORMAL);
}

}  // namespace

void SkillWind::RefreshData() {
    atkSpdScl = Param(kSpeedBonus);
    diceGo->RefreshShotInterval();
}

void SkillTime::RefreshData() {
    atkSpdScl = Param(HasPartner() ? kPartnerSpeed : kRivalSlow);
    RefreshOtherBoard();
}

void SkillTime::DeInit() {
    RefreshOtherBoard();
    affectedPips = 0;
}

void SkillTime::RefreshOtherBoard() {
    // Dice on the old pips lose the effect while those on the new pips gain it: going from 2 to 3
    // refreshes both groups.
    const int formerPips = std::exchange(affectedPips, Pips());
    for (DiceGo* die : Host().opponent->diceGos) {
        if (die->mergeLv == affectedPips || die->mergeLv == formerPips) die->RefreshShotInterval();
    }
}

void SkillFlow::Init(DiceGo& die) {
    SkillBase::Init(die);
    // One current serves the whole lane, so a second Flow die shows none.
    if (!Host().opponent->effectFlow && !BattleModule::Is(BattleType::PRACTICE)) ShowCurrent();
}

void SkillFlow::RefreshData() {
    moveSpdScl = ParamPerPip(HasPartner() ? kPartnerSlow : kRivalHaste);
    RefreshOtherLane();
}

void SkillFlow::DeInit() {
    RefreshOtherLane();
    if (Host().DiceCountInFighter(diceGo->diceEnum) == 0) HideCurrent();
}

void SkillFlow::RefreshOtherLane() const {
    for (VirusGo* virus : Host().opponent->Lane()) virus->RefreshMoveSpeed();
}

void SkillFlow::ShowCurrent() const {
    Fighter& other = *Host().opponent;
    if (HasPartner()) {
        auto& current = ExpressionModule::ShowOn<Effect_BV_Flow_PVE>(BattleModule::EffectRootBg());
        current.ConfigPos(other);
        // Of two currents only the older covers the stretch that the lanes share.
        current.ConfigMiddle(!Host().effectFlow);
        other.effectFlow = current;
    } else {
        auto& current = ExpressionModule::ShowOn<Effect_BV_Flow>(BattleModule::EffectRootBg());
        current.ConfigPos(other);
        other.effectFlow = current;
    }
}

void SkillFlow::HideCurrent() const {
    Host().opponent->effectFlow.ReturnToPool();
    // The host's own current, if it is the teamwork kind, now takes over the shared stretch.
    if (auto* remaining = dynamic_cast<Effect_BV_Flow_PVE*>(Host().effectFlow.Get())) remaining->ConfigMiddle(true);
}
