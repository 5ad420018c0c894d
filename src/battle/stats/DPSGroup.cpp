/*
 * Spreads a side's damage over one cell for each deck entry and adds the cells up again.
 */
#include "battle/stats/DPSGroup.h"

#include <algorithm>
#include <stdexcept>

#include "app/number/BigIntExtension.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/EnumNames.h"

DPSGroup::DPSGroup(Fighter& side) : fighter(side) {
    for (const BottomDiceData& item : side.data->Items()) dpsCellDic.emplace_back().diceEnum = item.type;
}

DPSCell* DPSGroup::FindCell(DiceEnum diceEnum) {
    const auto cell = std::ranges::find(dpsCellDic, diceEnum, &DPSCell::diceEnum);
    return cell == dpsCellDic.end() ? nullptr : &*cell;
}

DPSCell& DPSGroup::Cell(DiceEnum diceEnum) {
    if (DPSCell* cell = FindCell(diceEnum)) return *cell;
    throw std::out_of_range(EnumName(diceEnum) + " has no damage statistics on this side");
}

void DPSGroup::CalculateLastDPS() {
    // Reads each cell's open second, so it must run before ResetSome. A kind that dealt nothing
    // still takes in a zero, which keeps the cells' sample counts equal.
    for (DPSCell& cell : dpsCellDic) cell.Sample(fighter->DiceTotalMergeLvInFighter(cell.diceEnum));
    lastDPS = BigIntExtension::Sum(dpsCellDic, &DPSCell::lastDPS);
}

void DPSGroup::ResetSome() {
    curDPS = 0;
    for (DPSCell& cell : dpsCellDic) cell.curDPS = 0;
}

BigInt DPSGroup::GetMaxSum() const {
    // The best seconds need not coincide: 100 for one kind early and 80 for another later give
    // 180.
    return BigIntExtension::Sum(dpsCellDic, &DPSCell::maxDPS);
}
