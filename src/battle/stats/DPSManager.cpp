/*
 * Gathers damage into an open second, which OnUpdate closes into means and totals before clearing
 * it.
 */
#include "battle/stats/DPSManager.h"

#include "app/config/Global.h"
#include "battle/fighters/Fighter.h"

void DPSManager::Init(Fighter& side) {
    DeInit();
    fighter = side;
    dps = DPSGroup(side);
}

void DPSManager::DeInit() {
    time = 0;
    times = 0;
    dps = {};
    fighter = nullptr;
}

void DPSManager::OnUpdate() {
    time += Global::deltaTime;
    if (time <= 1) return;
    // Keeps the remainder, so 1.02 leaves 0.02 for the next second.
    time -= 1;
    if (dps.curDPS > 0) {
        ++times;
        dps.CalculateLastDPS();
    }
    dps.totalDamage += dps.curDPS;
    for (DPSCell& cell : dps.dpsCellDic) cell.totalDamage += cell.curDPS;
    dps.ResetSome();
}

void DPSManager::TrackDamage(const BigInt& damage, DiceEnum diceEnum) {
    // Looked up first, so that a kind outside the deck throws before any sum has changed.
    DPSCell& cell = dps.Cell(diceEnum);
    dps.curDPS += damage;
    cell.curDPS += damage;
    if (cell.maxDPS < cell.curDPS) cell.maxDPS = cell.curDPS;
}
