/*
 * Looks up the fixed facts about a kind of virus: its row in the configured type table and a
 * boss's music. The enum value is the row index, so the table must keep the order of the enum.
 */
#include "battle/lane/MonsterMoudule.h"

#include <stdexcept>

#include "app/config/ConfigHelper.h"
#include "engine/core/EnumNames.h"

std::span<const MonsterTypeDataBean> MonsterMoudule::TypeDataList() {
    return ConfigHelper::GetConfig<MonsterTypeDataBean>();
}

const MonsterTypeDataBean& MonsterMoudule::TypeData(MonsterEnum kind) {
    const auto typeDataList = TypeDataList();
    const auto row = static_cast<size_t>(kind);
    // As a size_t, a negative value becomes huge and is refused too.
    if (row >= typeDataList.size()) throw std::out_of_range("there is no monster type " + EnumName(kind));
    return typeDataList[row];
}

std::string_view MonsterMoudule::BgSoundOfBoss(MonsterEnum bossId) {
    switch (bossId) {
        case MonsterEnum::MONSTER_BOSS_KNIGHT: return "BGM/bgm_Knight_boss04";
        case MonsterEnum::MONSTER_BOSS_MAGICIAN: return "BGM/bgm_Magician_boss02";
        case MonsterEnum::MONSTER_BOSS_SLIENT: return "BGM/bgm_Silence_boss01";
        case MonsterEnum::MONSTER_BOSS_SNAKE: return "BGM/bgm_Snake_boss05";
        default: return "BGM/bgm_Lion_boss03";
    }
}
