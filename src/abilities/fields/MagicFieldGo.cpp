/*
 * Runs a field from its flight to its return to the pool. Init switches the colliders off and
 * starts a move to the target, whose end calls OnSetup; that turns on the detection colliders,
 * tells the controller and starts the lifetime. Contacts with virus bodies then go through the
 * trigger components to the controller. When the field is recycled, DeInit lets go of the
 * controller, the expiry task, the closing effect and the tweens.
 */
#include "abilities/fields/MagicFieldGo.h"

#include <ranges>
#include <utility>

#include <fmt/core.h>

#include "abilities/AbilitySound.h"
#include "app/config/GameConfig.h"
#include "app/config/beans/GameConfigBean.h"
#include "battle/fighters/Fighter.h"
#include "engine/tween/Tweens.h"
#include "framework/tasks/CoroutineTask.h"

namespace {

constexpr float kShortestLifetime = 1e-7f;

// Only the collider on a virus's body node counts; any other gives null, and the trigger handlers
// ignore it.
VirusGo* VirusOfBody(const Collider& collider) {
    return collider.node.name == VirusGo::kBodyName ? collider.node.GetInParents<VirusGo>() : nullptr;
}

}  // namespace

void MagicFieldGo::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    host = owner;
    diceEnum = kind;
    lifetime = seconds;
    state = StateEnum::Setup_Wait;
    setupSpeed = GameConfig::Data().magicFieldMoveSpeed;
    SetCheckColliders(false);
    SetHurtColliders(false);
    if (!AutoMove()) return;

    // At a distance of 6 and a speed of 3, the flight takes 2 seconds.
    const float flightSeconds = glm::distance(node.WorldPosition(), targetPos) / setupSpeed;
    Tweens::Move(node, targetPos, flightSeconds).SetEase(Ease::Linear).OnComplete({this, &MagicFieldGo::OnSetup});
}

void MagicFieldGo::OnSetup() {
    state = StateEnum::Setup_Finish;
    SetCheckColliders(true);
    if (magicFieldController) magicFieldController->OnSetup();
    // The controller's hook may already have ended the field, and a recycled one must not start a
    // new expiry.
    if (isRecycled || lifetime == kForever) return;

    if (lifetime > kShortestLifetime) {
        expiry = Delay(*this, lifetime).Do({this, &MagicFieldGo::ReturnToPool}).Execute();
    } else {
        ReturnToPool();
    }
}

void MagicFieldGo::DeInit() {
    host = nullptr;
    lifetime = 0;
    state = StateEnum::Setup_Wait;
    // The pointer is cleared before the controller is recycled, so a contact that comes in
    // meanwhile finds no controller.
    if (IMagicField* controller = std::exchange(magicFieldController, nullptr)) controller->ReturnToPool();
    if (expiry) expiry->Stop();
    finale.ReturnToPool();
    Tweens::Kill(node);
}

void MagicFieldGo::OnRecycle() {
    DeInit();
    MonoRecycleItem2D::OnRecycle();
}

void MagicFieldGo::EndWith(MonoRecycleItem& effect) {
    finale = effect;
    // The effect may end after the field has gone, hence the test in the callback.
    effect.OnNextRecycle({this, [this] {
                              if (!isRecycled) ReturnToPool();
                          }});
}

void MagicFieldGo::SetCheckColliders(bool status) {
    for (Collider* collider : checkColliders) collider->SetEnabled(status);
}

void MagicFieldGo::SetHurtColliders(bool status) {
    for (Collider* collider : hurtColliders) collider->SetEnabled(status);
}

bool MagicFieldGo::Trigger() {
    // The flag is kept in the controller, so without one nothing changes and the answer is false.
    if (!magicFieldController || magicFieldController->isTriggered) return false;
    SetCheckColliders(false);
    SetHurtColliders(true);
    magicFieldController->isTriggered = true;
    return true;
}

void MagicFieldGo::EnterCheckTrigger(VirusGo& virus) {
    if (Trigger()) magicFieldController->OnEnterCheckTrigger(virus);
}

std::string MagicFieldGo::TimerKey(std::string_view prefix) const {
    return fmt::format("{}{}", prefix, InstanceId());
}

std::vector<VirusGo*> MagicFieldGo::VirusesAround(Vec2 point, float radius) const {
    // A list of its own, so the lane may change while the caller strikes the viruses in it.
    std::vector<VirusGo*> found;
    for (VirusGo* virus : host->Lane() | std::views::reverse) {
        if (glm::distance(virus->node.WorldPosition(), point) < radius) found.push_back(virus);
    }
    return found;
}

void MagicFieldGo::PlaySound(std::string_view clip, AudioPlayType playType) const {
    if (host) PlayAbilitySound(*host, clip, playType);
}

void MagicFieldTriggerCheck::OnTriggerEnter(Collider& other) {
    if (VirusGo* virus = VirusOfBody(other)) magicFieldGo->EnterCheckTrigger(*virus);
}

void MagicFieldTriggerHurt::OnTriggerEnter(Collider& other) {
    VirusGo* virus = VirusOfBody(other);
    if (virus && magicFieldGo->magicFieldController) magicFieldGo->magicFieldController->OnEnterHurtTrigger(*virus);
}

void MagicFieldTriggerHurt::OnTriggerExit(Collider& other) {
    VirusGo* virus = VirusOfBody(other);
    if (virus && magicFieldGo->magicFieldController) magicFieldGo->magicFieldController->OnExitHurtTrigger(*virus);
}
