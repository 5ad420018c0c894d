#pragma once

// The modes of battle. PVP_RANDOM and TEAMWORK_MIRROR cannot be started.
enum class BattleType { PVP_NORMAL, PVP_RANDOM, TEAMWORK_NORMAL, TEAMWORK_MIRROR, PRACTICE };
