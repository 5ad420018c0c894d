/*
 * Keeps running pip counts of a board as dice come and go, and sorts both rankings again after a
 * change. The counters belong to the dictionary, and the ranking by kind only points to them.
 */
#include "ai/analysis/DiceMergeLvAnalyze.h"

#include <algorithm>

#include "battle/board/DiceGo.h"

void DiceMergeLvAnalyze::Reset(std::span<const DiceEnum> deck) {
    totalMergeLvCompareList.clear();
    allDiceMergeLvDic.Clear();
    diceGoCountPerMergeLv = {};
    // Deck kinds get a counter at once, so that they are ranked before their first die.
    for (const DiceEnum kind : deck) CounterOf(kind);
}

void DiceMergeLvAnalyze::OnDiceAdd(const DiceGo& die) {
    DiceMergeLv& counter = CounterOf(die.diceEnum);
    ++counter.mergeLvs.at(die.mergeLv);
    counter.totalMergeLv += die.mergeLv;
    counter.maxMergeLv = std::max<int>(counter.maxMergeLv, die.mergeLv);
    ++diceGoCountPerMergeLv[die.mergeLv];
    Rank();
}

void DiceMergeLvAnalyze::OnDiceRemove(const DiceGo& die) {
    DiceMergeLv& counter = CounterOf(die.diceEnum);
    // A die that was not counted must not take the unsigned counts below 0.
    if (counter.mergeLvs.at(die.mergeLv) == 0) return;
    --counter.mergeLvs[die.mergeLv];
    counter.totalMergeLv -= die.mergeLv;
    while (counter.maxMergeLv > 1 && counter.mergeLvs[counter.maxMergeLv] == 0) --counter.maxMergeLv;
    --diceGoCountPerMergeLv[die.mergeLv];
    Rank();
}

DiceMergeLv& DiceMergeLvAnalyze::CounterOf(DiceEnum kind) {
    auto& counter = allDiceMergeLvDic.FindOrAdd(kind);
    if (!counter) {
        // On the heap a counter keeps its address when the dictionary grows, which the ranking's
        // pointers rely on.
        counter = std::make_unique<DiceMergeLv>(DiceMergeLv{.diceEnum = kind});
        totalMergeLvCompareList.push_back(counter.get());
    }
    return *counter;
}

void DiceMergeLvAnalyze::Rank() {
    std::ranges::stable_sort(totalMergeLvCompareList, std::greater(), &DiceMergeLv::totalMergeLv);
    std::ranges::stable_sort(diceGoCountPerMergeLvSortArray, std::greater(),
                             [this](int level) { return diceGoCountPerMergeLv[level]; });
}
