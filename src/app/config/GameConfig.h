#pragma once

#include <array>
#include <span>

#include "app/config/SlotsCellData.h"
#include "app/config/beans/GameConfigBean.h"
#include "app/enums/MonsterEnum.h"
#include "framework/collections/ReadOnlyHashSet.h"

struct PlayerLvDataBean;

// The numbers of the game that are compiled in, and the two tables that everything reads.
namespace GameConfig {

// Steps of the tutorial.
inline constexpr int GUIDE_ID_START = 10;
inline constexpr int NEED_SHOW_GUIDE_HAND = 11;
inline constexpr int GUIDE_ID_PVE_STEP0 = 50;
inline constexpr int GUIDE_ID_PVE_STEP1 = 51;
inline constexpr int GUIDE_ID_PVE_STEP2 = 52;
inline constexpr int GUIDE_ID_FINISH = 60;
// Seconds that the tutorial lets the player idle, and that a merge notice shows.
inline constexpr int NO_OPERATION_TIME = 10;
inline constexpr float MERGE_TOAST_DURATION = 1.6f;

// Error codes of the game server.
inline constexpr int ERROR_400 = 400;
inline constexpr int ERROR_1001 = 1001;
inline constexpr int ERROR_1002 = 1002;
inline constexpr int ERROR_10501 = 10501;
inline constexpr int ERROR_10601 = 10601;
inline constexpr int ERROR_20104 = 20104;

// Co-op plays a day, and the price of one more.
inline constexpr int PVE_TIMES_MAX = 5;
inline constexpr int PVE_PRICE_DIAMOND = 30;
// The length of the co-op lane in world units.
inline constexpr float PVE_DISTANCE = 8.343f;
// The viruses of a co-op wave: how many, and how their hit points start and grow.
inline constexpr int PVE_NUM_MONSTER = 10;
inline constexpr int PVE_MONSTER_HP_BASE = 100;
inline constexpr int PVE_MONSTER_HP_INCRE_BASE = 10;
inline constexpr float PVE_MONSTER_HP_BOSS_TINY_PARAM = 1.5f;
inline constexpr float PVE_MONSTER_HP_BOSS_BIG_PARAM = 1.5f;
// Box pieces for a normal, a multi-monster, a boss and a double-boss wave.
inline constexpr int PVE_PIECE_NUM1 = 1;
inline constexpr int PVE_PIECE_NUM2 = 2;
inline constexpr int PVE_PIECE_NUM3 = 3;
inline constexpr int PVE_PIECE_NUM6 = 6;
const ReadOnlyHashSet<int>& PVE_Special();

// The big bosses: in the order of the first co-op boss waves, of the late ones, and all of them to draw from.
inline constexpr std::array PVE_BOSS = {MonsterEnum::MONSTER_BOSS_SNAKE, MonsterEnum::MONSTER_BOSS_SLIENT,
                                        MonsterEnum::MONSTER_BOSS_KNIGHT, MonsterEnum::MONSTER_BOSS_MAGICIAN,
                                        MonsterEnum::MONSTER_BOSS_LIONKING};
inline constexpr std::array PVE_BOSS_1 = PVE_BOSS;
inline constexpr std::array BOSS = {MonsterEnum::MONSTER_BOSS_KNIGHT, MonsterEnum::MONSTER_BOSS_LIONKING,
                                    MonsterEnum::MONSTER_BOSS_MAGICIAN, MonsterEnum::MONSTER_BOSS_SLIENT,
                                    MonsterEnum::MONSTER_BOSS_SNAKE};

// The length of a PvP lane in world units.
inline constexpr float Distance = 9.971514f;
// Seconds from a virus's death until it appears on the other lane, and between two such arrivals.
inline constexpr float OutMonsterInterval_Death = 0.5f;
inline constexpr float OutMonsterInterval_Sync = 0.3f;

// The board's columns and rows.
inline constexpr int DICE_CONTENT_WIDTH = 5;
inline constexpr int DICE_CONTENT_HEIGHT = 3;
inline constexpr int MAX_DICE = 10;
// The kinds that can be collected.
inline constexpr int DICENUM = 55;
// The highest level in the collection, power-up level in battle, and number of pips.
inline constexpr int MAX_LV = 15;
inline constexpr int MAX_UPGRADE_LV = 5;
inline constexpr int MAX_MERGE_LV = 7;
// The SP that it takes to leave power-up level 1, 2, 3 and 4.
inline constexpr std::array UPGRADE_COST = {100, 200, 400, 700};
// The critical damage factor of a new player.
inline constexpr float DICE_CRT = 1.2f;
// No ice slows a virus by more than this share, and no die shoots more often than every so many seconds.
inline constexpr float ICE_MAX = 0.5f;
inline constexpr float ShotInterval_Max = 0.1f;

// The share of a lightning's damage that its first, second and third target take.
inline constexpr std::array Skill_Elect_TargetScales = {1.0f, 0.7f, 0.3f};
inline constexpr std::array<SlotsCellData, 4> DiceSlotsDatas = {{{0}, {1}, {2}, {3}}};
// How many dice of the kind must be on the board for them to change form.
const ReadOnlyHashSet<int>& lunarMorphNeedNum();
const ReadOnlyHashSet<int>& solarMorphNeedNum();

// Seconds between two PvP reward ads.
inline constexpr int PVP_AD_CD_TIME = 1800;
inline constexpr int Box_Price = 40;
inline constexpr int DAILYSHOP_GRID_COUNT = 6;
inline constexpr int DAILYSHOP_VIDEO_CD = 6;
// Battles to be played before tasks and practice open.
inline constexpr int TASK_UNLOCK_AFTER_BATTLE = 5;
inline constexpr int TRAIN_MODULE_UNLOCK_AFTER_BATTLE = 4;

const GameConfigBean& Data();
std::span<const PlayerLvDataBean> PlayerLvDataList();
// The level, from 1, of a player with that many trophies.
int PlayerLvForGrailNum(int grailNum);

}  // namespace GameConfig
