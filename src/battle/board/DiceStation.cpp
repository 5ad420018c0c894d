/*
 * Finds a station's neighbours through its board, and keeps its star effect and its seat up to
 * date.
 */
#include "battle/board/DiceStation.h"

#include "abilities/effects/Effects.h"
#include "battle/board/DiceContent.h"

// The list is built at the first call and kept, so fatherContent and rowCol must be set before it.
const std::vector<Ref<DiceStation>>& DiceStation::Around() {
    if (!around.empty()) return around;
    for (DiceStation* neighbour : {Up(), Down(), Left(), Right()}) {
        if (neighbour) around.push_back(neighbour);
    }
    return around;
}

void DiceStation::SetIsStarPoint(bool value) {
    if (value == isStarPoint) return;
    isStarPoint = value;
    starSitEffect.ReturnToPool();
    if (value) starSitEffect = ExpressionModule::ShowOn<Effect_IV_StarSit>(node);
}

void DiceStation::OnDiceRecycle() {
    // The board is told while diceGo still names the leaving die.
    fatherContent->RecyleStation(*this);
    diceGo = nullptr;
}

DiceStation* DiceStation::At(const StationRowCol* place) const {
    return place ? fatherContent->diceStations[place->index].Get() : nullptr;
}
