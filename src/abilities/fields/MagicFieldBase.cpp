/*
 * Gives field controllers their link to the field object, damage dealt in the name of its host,
 * and, for fields that linger, a list of the viruses inside. Init sets the link, and recycling
 * runs DeInit, which cuts it again. Between the two a lingering field also listens for recycled
 * viruses, so that its list keeps none of them.
 */
#include "abilities/fields/MagicFieldBase.h"

#include <algorithm>

#include "abilities/fields/MagicFieldGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "framework/events/EventManager.h"

void MagicFieldBase::Init(MagicFieldGo* fieldGo) {
    magicFieldGo = fieldGo;
    isTriggered = false;
}

void MagicFieldBase::DeInit() {
    magicFieldGo = nullptr;
    isTriggered = false;
}

void MagicFieldBase::OnRecycle() {
    DeInit();
    IMagicField::OnRecycle();
}

void MagicFieldBase::Strike(VirusGo& virus, const BigInt& damage, float crtPr) const {
    // An earlier blow of the same blast may have taken the virus away, or ended the battle and the field with it.
    if (magicFieldGo && !virus.isRecycled) virus.Hurt(damage, magicFieldGo->diceEnum, *magicFieldGo->host, crtPr);
}

std::vector<VirusGo*> MagicFieldBase::VirusesWithin(float radius) const {
    return magicFieldGo->VirusesAround(magicFieldGo->node.WorldPosition(), radius);
}

void LingeringField::Init(MagicFieldGo& fieldGo) {
    MagicFieldBase::Init(&fieldGo);
    EventManager::AddEvent(EventID::VIRUSGO_RECYCLE, this, &LingeringField::OnVirusGoRecycle);
}

void LingeringField::DeInit() {
    EventManager::RemoveEvent(EventID::VIRUSGO_RECYCLE, this, &LingeringField::OnVirusGoRecycle);
    virusGos.clear();
    MagicFieldBase::DeInit();
}

void LingeringField::OnSetup() {
    magicFieldGo->SetHurtColliders(true);
}

void LingeringField::OnVirusGoRecycle(VirusGo& virus) {
    // Drops every entry of the virus, while RemoveEntry drops one: after two entries and one exit,
    // the virus is still listed once.
    std::erase(virusGos, &virus);
}

void LingeringField::RemoveEntry(const VirusGo& virus) {
    const auto entry = std::find(virusGos.begin(), virusGos.end(), &virus);
    if (entry != virusGos.end()) virusGos.erase(entry);
}
