/*
 * A patch of thorns hurts viruses on entry and then again on a repeating timer. MagicFieldThorn
 * lists those inside, adding them on entry and removing them on exit, and each tick strikes those
 * on the list. The field object only shows the picture, whose animation starts at setup.
 */
#include "abilities/fields/kinds/ThornField.h"

#include "abilities/effects/Effects.h"
#include "app/timers/TimerManager.h"
#include "battle/lane/VirusGo.h"

namespace {

constexpr std::string_view kThornTimer = "MagicFieldThorn_";
constexpr float kStingSeconds = 1;

}  // namespace

void MagicFieldGoThorn::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    effect = ExpressionModule::ShowOn<Effect_P_Thorn>(node);
}

void MagicFieldGoThorn::OnSetup() {
    MagicFieldGo::OnSetup();
    if (effect) effect->frameAnimationNormal->Play();
}

void MagicFieldGoThorn::DeInit() {
    effect.ReturnToPool();
    MagicFieldGo::DeInit();
}

void MagicFieldThorn::Init(MagicFieldGo& fieldGo, int damage, float critChance) {
    LingeringField::Init(fieldGo);
    thorn = damage;
    crtPr = critChance;
}

void MagicFieldThorn::OnSetup() {
    LingeringField::OnSetup();
    TimerManager::Start(magicFieldGo->TimerKey(kThornTimer), {this, &MagicFieldThorn::StingAll}, kStingSeconds,
                        kStingSeconds, TimerManager::kEndless);
}

void MagicFieldThorn::OnEnterHurtTrigger(VirusGo& virus) {
    Strike(virus, thorn, crtPr);
    // The first sting may kill, and a recycled virus must not be listed for the later ones.
    if (!virus.isRecycled) virusGos.emplace_back(virus);
}

void MagicFieldThorn::StingAll() {
    virusGosUsing = virusGos;
    bool hasStung = false;
    for (VirusGo* virus : virusGosUsing) {
        // The copy still holds viruses that died earlier in the same round.
        if (virus->HP <= 0) continue;
        Strike(*virus, thorn, crtPr);
        hasStung = true;
    }
    // One sound serves the whole round, and a round that stung nobody is silent. The stings may
    // have ended the field, hence the second test.
    if (hasStung && magicFieldGo) magicFieldGo->PlaySound("Potions/skill/ImpackThorn", AudioPlayType::Single);
}

void MagicFieldThorn::DeInit() {
    // The timer's key comes from the field, so the timer is stopped before the base's DeInit.
    TimerManager::Stop(magicFieldGo->TimerKey(kThornTimer));
    LingeringField::DeInit();
}
