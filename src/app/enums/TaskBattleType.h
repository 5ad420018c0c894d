#pragma once

// The battles in which a task counts. `None` counts everywhere, also outside battles.
enum class TaskBattleType { None, PVP, PVE, PVP_PVE, Train };
