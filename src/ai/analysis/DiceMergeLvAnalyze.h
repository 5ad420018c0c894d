#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ai/analysis/DiceLists.h"
#include "ai/analysis/KindMap.h"

// The pips that one kind holds on a board.
struct DiceMergeLv {
    DiceEnum diceEnum{};
    // The number of its dice on each level.
    PerMergeLv<uint8_t> mergeLvs{};
    // 0 until its first die comes, and 1 again when its last has gone.
    uint8_t maxMergeLv = 0;
    uint8_t totalMergeLv = 0;
};

// Counts the pips of a board, by kind and by level. Among equals, both rankings keep the order they had.
class DiceMergeLvAnalyze {
public:
    KindMap<std::unique_ptr<DiceMergeLv>> allDiceMergeLvDic;
    // The kind with the most pips first.
    std::vector<const DiceMergeLv*> totalMergeLvCompareList;
    // The levels, the most common first.
    PerMergeLv<int> diceGoCountPerMergeLvSortArray = {0, 1, 2, 3, 4, 5, 6, 7};

    void Reset(std::span<const DiceEnum> deck);
    void OnDiceAdd(const DiceGo& die);
    void OnDiceRemove(const DiceGo& die);

private:
    DiceMergeLv& CounterOf(DiceEnum kind);
    void Rank();

    PerMergeLv<int> diceGoCountPerMergeLv{};
};
