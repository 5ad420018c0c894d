#include "abilities/effects/ExpressionEffect.h"

#include "app/timers/TimerManager.h"

void ExpressionEffect::ShowInWorldPos(Node& parent, Vec2 worldPos) {
    ShowInLocalPos(parent, parent.WorldToLocal(worldPos));
}

void ExpressionEffect::ShowInLocalPos(Node& parent, Vec2 localPos) {
    node.SetParent(parent);
    node.SetLocalPosition(localPos).SetRotation(0).SetScale(1).SetActive(true);
    // Under a parent that is already off, no hook would ever tell the effect to go.
    if (!node.IsActive()) OnDeactivated();
}

void ExpressionEffect::OnActivated() {
    if (!isFirstPop) StartShowTime();
}

void ExpressionEffect::OnStarted() {
    isFirstPop = false;
    StartShowTime();
}

void ExpressionEffect::OnDeactivated() {
    // Not at once: the parent may be on again in a moment, and the tree must not change while it is being switched off.
    if (!isRecycled && IsAutoRecycleOnDisable()) TimerManager::Start({this, &ExpressionEffect::EndIfLeftOff});
}

void ExpressionEffect::StartShowTime() {
    if (showTime > 0) StartRoutine(EndAfterShowTime());
}

Routine ExpressionEffect::EndAfterShowTime() {
    co_await WaitSeconds{showTime};
    ReturnToPool();
}

void ExpressionEffect::EndIfLeftOff() {
    if (!isRecycled && !IsRunning()) ReturnToPool();
}
