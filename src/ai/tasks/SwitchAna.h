#pragma once

#include <array>

#include "ai/analysis/GearAnalyze.h"

class Fighter;
struct StationRowCol;

// One station as it was at the last refresh. All but the links are 0 or false while it is empty.
struct SwitchAnaBean {
    const StationRowCol* rolCol = nullptr;
    // Not a copy: it follows the Gears as they move.
    const GearAnaBean* gearAnaBean = nullptr;
    Ref<DiceStation> station;
    Ref<DiceGo> diceGo;
    int mergeLv = 0;
    bool isSwitch = false;
    bool isJoker = false;
    bool isBuff = false;
    bool isAttack = false;
    bool isStarPoint = false;
    bool isEdge = false;

    void Reset(DiceStation& from);
};

// A snapshot of a board, for planning the moves of its Switch dice.
class SwitchAna {
public:
    // By station index.
    std::array<SwitchAnaBean, GearAnalyze::kStationCount> beans;

    explicit SwitchAna(Fighter& host);

    void Refresh();

private:
    Ref<Fighter> host;
};
