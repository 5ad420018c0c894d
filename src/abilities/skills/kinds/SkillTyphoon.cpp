/*
 * Three repeating timers with a common period, each delayed by the phases before it, step the
 * state through calm, storm and peak. Each step shows the phase's body and has the die work out
 * again the numbers that the phase changes.
 */
#include "abilities/skills/kinds/SkillTyphoon.h"

#include "abilities/effects/Effects.h"
#include "battle/board/DiceGo.h"

void SkillTyphoon::RefreshData() {
    timeNormal = Param(kCalmSeconds);
    timeMode1 = Param(kStormSeconds);
    timeMode2 = Param(kPeakSeconds);
    // Phases of 5, 3 and 2 seconds give a period of 10, with storms at 5 and 15 and peaks at 8 and
    // 18.
    const float period = timeNormal + timeMode1 + timeMode2;
    calmTimer.Repeat(*diceGo, {this, &SkillTyphoon::OnNormalState}, 0, period);
    stormTimer.Repeat(*diceGo, {this, &SkillTyphoon::OnMode1State}, timeNormal, period);
    peakTimer.Repeat(*diceGo, {this, &SkillTyphoon::OnMode2State}, timeNormal + timeMode1, period);
}

void SkillTyphoon::DeInit() {
    for (SkillTimer* timer : {&calmTimer, &stormTimer, &peakTimer}) timer->Stop();
    state = StateEnum::Normal;
}

void SkillTyphoon::OnNormalState() {
    Enter(StateEnum::Normal);
    diceGo->RefreshShotInterval();
    diceGo->RefreshAttackCrtPr();
}

void SkillTyphoon::OnMode1State() {
    Enter(StateEnum::Mode1);
    diceGo->RefreshShotInterval();
}

void SkillTyphoon::OnMode2State() {
    Enter(StateEnum::Mode2);
    // The storm's speed carries on into the peak, so the shot interval is left alone.
    diceGo->RefreshAttackCrtPr();
}

void SkillTyphoon::Enter(StateEnum phase) {
    state = phase;
    ShowBody(static_cast<int>(phase) + 1);
    if (phase != StateEnum::Normal) ExpressionModule::ShowOn<Effect_MR_Typhoon>(*diceGo->effectNodeAvatar);
}
