#pragma once

// The kinds of virus. A kind's number is its row in the monster-type table.
enum class MonsterEnum {
    MONSTER_NORMAL,
    MONSTER_FAST,
    MONSTER_BOSS_TINY,
    MONSTER_BOSS_KNIGHT,
    MONSTER_BOSS_LIONKING,
    MONSTER_BOSS_MAGICIAN,
    MONSTER_BOSS_SLIENT,
    MONSTER_BOSS_SNAKE,
    MONSTER_CLONE,
    MONSTER_METASTASIS,
};
