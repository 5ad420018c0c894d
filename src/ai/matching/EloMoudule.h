#pragma once

#include "ai/matching/AIFormation.h"
#include "app/enums/BattleType.h"
#include "framework/core/Singleton.h"

class FighterBaseData;

// Finds the player an opponent or a partner, and dresses it up as another player.
class EloMoudule : public Singleton<EloMoudule> {
public:
    bool CanMatch() const { return true; }

    // Fills in the upper side of a new battle. Throws when the type cannot be played or nobody can be found.
    void ConfigFighterInfo(FighterBaseData& fighterData, BattleType battleType);
    // The same with a formation that has been chosen already.
    static void ConfigFighterInfo(FighterBaseData& fighterData, const AIFormation& formation);

    AIFormation MatchPVPAI();
    AIFormation MatchPVEAI();
};
