/*
 * Gives each event that a task can count a fixed number, with gaps between the groups.
 */
#pragma once

#include "engine/core/EnumNames.h"

// What a task counts. Related types share their hundreds.
enum class TaskType {
    KillVirus = 100,
    PveWave = 101,
    KillBossVirus = 102,
    KillAnyVirus = 103,
    BattleTimes = 200,
    BattleWinTimes = 300,
    BattleTimesWithDice = 400,
    BattleTimesWithRareDice = 401,
    OpenBox = 600,
    GetRareDicePiece = 700,
    GetDicePiece = 701,
    DiceLvUp = 800,
    DiceMerge = 900,
    DicePowerUp = 1000,
    DiceRarePowerUp = 1001,
    DicePowerUpAny = 1002,
    CostSp = 1100,
    WatchAd = 1200,
    WatchAdDailyShop = 1201,
    FinishTask = 1300,
    LinkAccount = 1400,
};

// This comes to 1400 + 1 = 1401, so a new type numbered above LinkAccount has to take its place
// here.
template <>
inline constexpr int kEnumNameLimit<TaskType> = ToInt(TaskType::LinkAccount) + 1;
