#pragma once

#include <string>

#include "app/config/beans/DiceSummaryBean.h"

// What the screens say about a kind of dice.
struct DiceInfo {
    int id = 0;
    DiceEnum diceEnum{};
    DetectEnum detectEnum{};
    RareEnum rareEnum{};
    AffectEnum affectEnum{};
    const DiceSummaryBean* summary = nullptr;

    // Nothing here depends on the pips.
    void Init(int diceType, int mergeLv);

    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetRareName() const;
    std::string GetAttackTypeName() const;
    std::string GetDetectName() const;
};
