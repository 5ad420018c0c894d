#pragma once

#include "app/enums/BattleType.h"
#include "framework/core/Singleton.h"

class Fighter;
class FighterBaseData;

// Where everything finds the two sides of the running battle: the computer's above and the player's below.
class FighterModule : public Singleton<FighterModule> {
public:
    Ref<Fighter> downFighter;
    Ref<Fighter> upFighter;

    // Fills a side's record with the player's name, standing and deck, and counts the battle for the deck tasks.
    static void ConfigFighterInfoOfMe(FighterBaseData& fighterData, BattleType battleType);
};
