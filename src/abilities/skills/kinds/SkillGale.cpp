/*
 * Two repeating timers with a common period switch the state between calm and flurry. Each switch
 * has the die work out its shot interval again. A flurry opens with a gust, whose end brings on
 * the whirl, and the next calm hides both.
 */
#include "abilities/skills/kinds/SkillGale.h"

#include "abilities/effects/Effects.h"
#include "battle/board/DiceGo.h"

void SkillGale::RefreshData() {
    const float calm = Param(kCalmSeconds);
    const float period = Param(kFlurrySeconds) + calm;
    // With a calm of 5 seconds and a flurry of 3, the calm starts at 0, 8 and 16, the flurry at 5
    // and 13.
    flurryTimer.Repeat(*diceGo, {this, &SkillGale::OnSpdFatorState}, calm, period);
    calmTimer.Repeat(*diceGo, {this, &SkillGale::OnCDState}, 0, period);
}

void SkillGale::DeInit() {
    StopTimers();
    state = StateEnum::CD;
    HideMorph();
}

void SkillGale::OnSpdFatorState() {
    state = StateEnum::SpdFactor;
    diceGo->RefreshShotInterval();
    if (morphEffect) return;
    auto& gust = ExpressionModule::ShowOn<Effect_MR_Gale>(*diceGo->effectNode);
    gust.GetFrameAnimation().SetOnAniFinish({this, &SkillGale::ShowWhirl});
    morphEffect = gust;
}

void SkillGale::OnCDState() {
    state = StateEnum::CD;
    diceGo->RefreshShotInterval();
    HideMorph();
}

void SkillGale::ShowWhirl() {
    HideMorph();
    morphEffect1 = ExpressionModule::ShowOn<Effect_MR_Gale1>(*diceGo->effectNodeAvatar);
}

void SkillGale::StopTimers() {
    flurryTimer.Stop();
    calmTimer.Stop();
}

void SkillGale::HideMorph() {
    morphEffect.ReturnToPool();
    morphEffect1.ReturnToPool();
}
