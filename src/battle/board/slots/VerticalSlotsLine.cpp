/*
 * Sets up an upright reel whose turn counts each given face once and leaves out the repeated first
 * cell.
 */
#include "battle/board/slots/VerticalSlotsLine.h"

VerticalSlotsLine::VerticalSlotsLine() : SlotsLine({0, 1}) {
    delay = 0.1f;
}

void VerticalSlotsLine::Init(std::span<const SlotsCellData> cellDatas) {
    slotsCellDatas.assign(cellDatas.begin(), cellDatas.end());
    slotsCellDatas.push_back(slotsCellDatas.at(0));
    turnLength = CellLength() * static_cast<float>(cellDatas.size());
    LayOutCells();
}

void VerticalSlotsLine::SlotsTo(int slotsID, Action<> onCompletion) {
    // For a face the reel lacks, at throws before any spin begins.
    SpinTo(CellsShowing(slotsID).at(0), std::move(onCompletion));
}
