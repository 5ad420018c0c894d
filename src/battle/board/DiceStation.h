#pragma once

#include <vector>

#include "battle/board/StationRowCol.h"
#include "framework/pools/Lease.h"
#include "framework/pools/MonoRecycleItem.h"

class DiceContent;
class DiceGo;
class Fighter;

// One of the fifteen places of a board. It seats at most one die.
class DiceStation : public Component {
public:
    int index = 0;
    Ref<DiceContent> fatherContent;
    // Close enough to the lane for a die's atoms to reach it.
    bool isInEdge = false;
    Ref<DiceGo> diceGo;
    Ref<Fighter> host;
    const StationRowCol* rowCol = nullptr;

    // Null at the board's border.
    DiceStation* Up() const { return At(rowCol->up); }
    DiceStation* Down() const { return At(rowCol->down); }
    DiceStation* Left() const { return At(rowCol->left); }
    DiceStation* Right() const { return At(rowCol->right); }
    // The neighbours that exist, in the order up, down, left, right.
    const std::vector<Ref<DiceStation>>& Around();

    bool IsStarPoint() const { return isStarPoint; }
    void SetIsStarPoint(bool value);

    // The seated die leaves, and the station is free again.
    void OnDiceRecycle();

private:
    DiceStation* At(const StationRowCol* place) const;

    std::vector<Ref<DiceStation>> around;
    bool isStarPoint = false;
    Lease<MonoRecycleItem> starSitEffect;
};
