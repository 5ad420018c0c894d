/*
 * Keeps a die's marks in leases: a wanted mark is taken from the pool once and then held, and an
 * unwanted one goes back. Two templates carry the logic, one for marks with a ring count and one
 * for plain badges, and the public methods pair a lease with its effect type.
 */
#include "battle/board/DiceMarks.h"

#include "abilities/effects/Effects.h"

namespace {

// Show runs at each call with rings, so going from 2 rings to 3 reuses the held effect and hands
// it the new count.
template <class Aura>
void ShowRings(Lease<RowAuraEffect>& mark, Node& effectNode, int rings) {
    if (rings == 0) return mark.ReturnToPool();
    if (!mark) mark = ExpressionModule::PopEffect<Aura>();
    mark->Show(effectNode, rings);
}

// A badge already held is left as it is, so a repeated true takes no second effect.
template <class Aura>
void ShowBadge(Lease<ExpressionEffect>& mark, Node& effectNode, bool isShown) {
    if (!isShown) return mark.ReturnToPool();
    if (!mark) mark = ExpressionModule::ShowOn<Aura>(effectNode);
}

}  // namespace

void DiceMarks::ShowCritical(Node& effectNode, int rings) {
    ShowRings<Effect_BD_Critical>(buffEffectCritical, effectNode, rings);
}

void DiceMarks::ShowSpeed(Node& effectNode, int rings) {
    ShowRings<Effect_BD_Light>(buffEffectLight, effectNode, rings);
}

void DiceMarks::ShowHell(Node& effectNode, bool isShown) {
    ShowBadge<Effect_BD_Hell>(buffEffectHell, effectNode, isShown);
}

void DiceMarks::ShowLunar(Node& effectNode, bool isShown) {
    ShowBadge<Effect_BD_Lunar>(buffEffectLunar, effectNode, isShown);
}

void DiceMarks::ShowTime(Node& effectNode, bool isShown) {
    ShowBadge<Effect_BD_Time>(buffEffectTime, effectNode, isShown);
}

bool DiceMarks::IsAnyShown() const {
    return buffEffectCritical || buffEffectLight || buffEffectHell || buffEffectLunar || buffEffectTime;
}

void DiceMarks::Clear() {
    buffEffectCritical.ReturnToPool();
    buffEffectLight.ReturnToPool();
    buffEffectHell.ReturnToPool();
    buffEffectLunar.ReturnToPool();
    buffEffectTime.ReturnToPool();
}
