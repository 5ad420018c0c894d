#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "engine/core/Ref.h"

class GameManager;
class PassRewardNode;
struct PVEDeltaBean;
struct PVPRandomBossBean;

// The few values that the battle, the tutorial and the pass screen share across the whole run.
namespace Global {

// The length of this frame in game time, which the application root stores for everything that moves.
inline float deltaTime = 0;
inline Ref<GameManager> gameMgr;

// The nodes of the pass track whose reward can be claimed.
inline std::vector<Ref<PassRewardNode>> availableNodes;
// The local player's merge is under way.
inline bool waitMergeResult = false;

// The kinds that the tutorial's power-up step is about, once it has chosen them.
inline std::optional<std::vector<DiceEnum>> GuidePowerUpList;
inline bool isUpgradeGuideFinish = false;

// Switches for a debugger. The last two make co-op endless, with viruses of fixed hit points.
inline int DEBUG_PVE_HP = 1;
inline bool DPS_SHOW = true;
inline bool ENDLESS_OPEN = false;
inline int ENDLESS_MONSTER_HP = 1000;

std::span<const PVPRandomBossBean> PVPRandomBossList();
std::span<const PVEDeltaBean> PVEDeltaList();

}  // namespace Global
