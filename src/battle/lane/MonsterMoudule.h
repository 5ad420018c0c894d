#pragma once

#include <span>
#include <string_view>

#include "app/config/GameConfig.h"
#include "app/config/beans/MonsterTypeDataBean.h"

// What there is to know about the kinds of virus.
namespace MonsterMoudule {

inline constexpr auto& MonsterEnums = GameConfig::BOSS;

// By kind number.
std::span<const MonsterTypeDataBean> TypeDataList();
// Throws std::out_of_range for a kind without a row.
const MonsterTypeDataBean& TypeData(MonsterEnum kind);

// One of the five that end a round.
constexpr bool IsBigBossMonster(MonsterEnum kind) {
    return kind >= MonsterEnum::MONSTER_BOSS_KNIGHT && kind <= MonsterEnum::MONSTER_BOSS_SNAKE;
}
// Those five and the Brute. Blasts and swords take a smaller share of their hit points.
constexpr bool IsLargeMonster(MonsterEnum kind) {
    return IsBigBossMonster(kind) || kind == MonsterEnum::MONSTER_BOSS_TINY;
}
constexpr bool IsBossMonster(MonsterEnum kind) {
    return IsLargeMonster(kind) || kind == MonsterEnum::MONSTER_METASTASIS;
}

std::string_view BgSoundOfBoss(MonsterEnum bossId);

}  // namespace MonsterMoudule
