#include "battle/board/DiceMarks.h"

#include "abilities/effects/Effects.h"

namespace {

template <class Aura>
void ShowRings(Lease<RowAuraEffect>& mark, Node& effectNode, int rings) {
    if (rings == 0) return mark.ReturnToPool();
    if (!mark) mark = ExpressionModule::PopEffect<Aura>();
    mark->Show(effectNode, rings);
}

template <class Aura>
void ShowBadge(Lease<ExpressionEffect>& mark, Node& effectNode, bool isShown) {
    if (!isShown) return mark.ReturnToPool();
    if (!mark) mark = ExpressionModule::ShowOn<Aura>(effectNode);
}

}  // namespace

void DiceMarks::ShowCritical(Node& effectNode, int rings) {
    ShowRings<Effect_BD_Critical>(critical, effectNode, rings);
}

void DiceMarks::ShowSpeed(Node& effectNode, int rings) {
    ShowRings<Effect_BD_Light>(light, effectNode, rings);
}

void DiceMarks::ShowHell(Node& effectNode, bool isShown) {
    ShowBadge<Effect_BD_Hell>(hell, effectNode, isShown);
}

void DiceMarks::ShowLunar(Node& effectNode, bool isShown) {
    ShowBadge<Effect_BD_Lunar>(lunar, effectNode, isShown);
}

void DiceMarks::ShowTime(Node& effectNode, bool isShown) {
    ShowBadge<Effect_BD_Time>(time, effectNode, isShown);
}

bool DiceMarks::IsAnyShown() const {
    return critical || light || hell || lunar || time;
}

void DiceMarks::Clear() {
    critical.ReturnToPool();
    light.ReturnToPool();
    hell.ReturnToPool();
    lunar.ReturnToPool();
    time.ReturnToPool();
}
