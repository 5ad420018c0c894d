/*
 * Switches between the pictures of things lying on the lane. A thorn plays its first animation,
 * whose end swaps in the pulsing one; OnRecycle hides the second picture again, so the next OnShow
 * has only the first to turn on.
 */
#include "abilities/effects/kinds/PlaceEffects.h"

void Effect_P_Landmine::SetSpecial(bool isSpecial) {
    zd1_sm->SetActive(!isSpecial);
    zd2_sm->SetActive(isSpecial);
}

void Effect_P_Landmine::OnRecycle() {
    zd1_sm->SetActive(false);
    zd2_sm->SetActive(false);
    ExpressionEffect::OnRecycle();
}

void Effect_P_Thorn::OnStarted() {
    ExpressionEffect::OnStarted();
    frameAnimationNormal->SetOnAniFinish({this, &Effect_P_Thorn::StartPulsing});
}

void Effect_P_Thorn::OnShow() {
    frameAnimationNormal->node.SetActive(true);
}

void Effect_P_Thorn::StartPulsing() {
    frameAnimationNormal->node.SetActive(false);
    frameAnimationScale->node.SetActive(true);
}

void Effect_P_Thorn::OnRecycle() {
    frameAnimationScale->node.SetActive(false);
    ExpressionEffect::OnRecycle();
}
