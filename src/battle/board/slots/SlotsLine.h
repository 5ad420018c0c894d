#pragma once

#include <vector>

#include "app/config/SlotsCellData.h"
#include "engine/core/Action.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Ease.h"

class SlotsCell;

// What the upright and the level slot reel share: a strip of cells that runs round and round, and stops on one of them.
class SlotsLine : public Component {
public:
    float duration = 1;
    int loops = 4;
    float delay = 0;
    Curve curve;
    // Builds one cell, and gives it its size.
    Template cellPrefab;
    // The strip that moves.
    Ref<Node> content;

    void StopSlotsAni();

protected:
    // `axis` is the unit vector along the strip.
    explicit SlotsLine(Vec2 axis) : axis(axis) {}

    float CellLength();
    // Shows one cell for each of the entries.
    void LayOutCells();
    // The indices of the cells with that face, in order.
    std::vector<int> CellsShowing(int slotsID) const;
    void SpinTo(int cellIndex, Action<> onCompletion);

    std::vector<SlotsCellData> slotsCellDatas;
    // How far the strip moves before it looks the same again.
    float turnLength = 0;

private:
    SlotsCell& CellAt(size_t index);

    Vec2 axis;
    std::vector<Ref<SlotsCell>> slotsCells;
};
