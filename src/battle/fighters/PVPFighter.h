#pragma once

#include "battle/fighters/Fighter.h"
#include "battle/fighters/PVPFighterData.h"

// A side of a duel. It has three lives, and the loss of the last ends the battle.
class PVPFighter : public Fighter {
public:
    bool isLoser = false;

    void Init(FighterBaseData& fighterData, bool isLocal) override;
    bool IsInImminentDanger() const override;

    PVPFighterData& Data() const { return static_cast<PVPFighterData&>(*data); }
    // Takes that many lives.
    void Hurt(int damage);
};
