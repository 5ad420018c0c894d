/*
 * Builds the face list of a sideways reel and chooses the copy of a face to stop on. Init must
 * come before SlotsTo, which searches that list.
 */
#include "battle/board/slots/HorizontalSlotsLine.h"

#include <stdexcept>

void HorizontalSlotsLine::Init(std::span<const SlotsCellData> cellDatas) {
    if (cellDatas.empty()) throw std::invalid_argument("a reel needs faces");
    const auto windowful = static_cast<size_t>(std::ceil(viewPort->Size().x / CellLength()));
    if (windowful > cellDatas.size()) throw std::out_of_range("too few faces to fill the reel's window");

    const auto append = [this](auto faces) { slotsCellDatas.insert(slotsCellDatas.end(), faces.begin(), faces.end()); };
    slotsCellDatas.clear();
    append(cellDatas);
    if (alignment == HorizalSlotsAlignment::MIDDLE) append(cellDatas);
    // Measured before the extra windowful goes in: 5 faces and a window of 3 make 13 cells under
    // MIDDLE, but a turn of 10.
    turnLength = CellLength() * static_cast<float>(slotsCellDatas.size());
    append(cellDatas.first(windowful));
    LayOutCells();
}

void HorizontalSlotsLine::SlotsTo(int slotsID, Action<> onCompletion) {
    SpinTo(StopIndex(slotsID), std::move(onCompletion));
}

// A missing face falls back to cell 0. In that example the face at cell 2 recurs at 7 and 12, and
// MIDDLE takes 7.
int HorizontalSlotsLine::StopIndex(int slotsID) const {
    const std::vector<int> copies = CellsShowing(slotsID);
    if (copies.empty()) return 0;
    if (alignment == HorizalSlotsAlignment::LEFT) return copies.front();
    if (alignment == HorizalSlotsAlignment::RIGHT) return copies.back();
    return copies.size() > 1 ? copies[1] : 0;
}
