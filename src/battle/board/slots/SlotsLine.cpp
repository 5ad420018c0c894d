/*
 * Lays cells out along one axis and spins them by moving their parent, content. A derived reel
 * fills slotsCellDatas, sets turnLength and calls LayOutCells, and only then can SpinTo run.
 */
#include "battle/board/slots/SlotsLine.h"

#include "battle/board/slots/SlotsCell.h"
#include "engine/tween/Tweens.h"

void SlotsLine::StopSlotsAni() {
    Tweens::Kill(*content);
}

float SlotsLine::CellLength() {
    return glm::dot(CellAt(0).node.Size(), axis);
}

void SlotsLine::LayOutCells() {
    const Vec2 step = axis * CellLength();
    for (size_t i = 0; i < slotsCellDatas.size(); ++i) {
        SlotsCell& cell = CellAt(i);
        cell.ConfigCellByData(slotsCellDatas[i]);
        cell.node.SetAnchoredPosition(step * static_cast<float>(i)).SetActive(true);
    }
    // Cells are kept for reuse, so a shorter list hides the surplus.
    for (size_t i = slotsCellDatas.size(); i < slotsCells.size(); ++i) slotsCells[i]->node.SetActive(false);

    // 1 - axis picks the other direction: for {0, 1} the width stays and the height is set to fit
    // the cells.
    const Vec2 across = content->Size() * (1.0f - axis);
    content->SetSize(across + step * static_cast<float>(slotsCellDatas.size())).SetAnchoredPosition({});
}

std::vector<int> SlotsLine::CellsShowing(int slotsID) const {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(slotsCellDatas); ++i) {
        if (slotsCellDatas[i].slotsID == slotsID) indices.push_back(i);
    }
    return indices;
}

void SlotsLine::SpinTo(int cellIndex, Action<> onCompletion) {
    const Vec2 start = content->AnchoredPosition();
    const Vec2 across = start * (1.0f - axis);
    // With cells of 100, a turn of 400, 4 loops and cell 2, the end is -200 - 1600 = -1800. The
    // folding in show adds 400 until -200 is left, which is cell 2's place.
    const float end = -CellLength() * static_cast<float>(cellIndex) - turnLength * static_cast<float>(loops);
    const auto show = [this, across](float offset) {
        while (offset < -turnLength) offset += turnLength;
        content->SetAnchoredPosition(across + axis * offset);
    };
    const Tween spin = Tweens::Value(*content, glm::dot(start, axis), end, duration, show);
    spin.SetDelay(delay).OnComplete(std::move(onCompletion));
    if (!curve.IsEmpty()) spin.SetEase(curve);
}

// Builds cells on demand, which lets CellLength measure one before anything is laid out.
SlotsCell& SlotsLine::CellAt(size_t index) {
    while (slotsCells.size() <= index) {
        slotsCells.push_back(content->BuildChild("Cell", cellPrefab).Require<SlotsCell>());
    }
    return *slotsCells[index];
}
