#pragma once

#include "battle/core/ISerializeData.h"
#include "battle/fighters/PracticeFighter.h"
#include "battle/modes/rounds/RoundBattle.h"

// The rounds of a duel on the player's lane alone, to see what a deck can do. There is nothing to win or lose, and it
// goes on until the player leaves. The upper side exists, but never plays.
class PracticeBattle : public RoundBattle, public ISerializeData<PracticeBattleData> {
public:
    const std::unique_ptr<PracticeFighter> upFighter = std::make_unique<PracticeFighter>();
    const std::unique_ptr<PracticeFighter> downFighter = std::make_unique<PracticeFighter>();

    void Init(std::shared_ptr<BattleBaseData> battleData) override;
    PracticeBattleData& ToSerialData() const override { return static_cast<PracticeBattleData&>(*data); }
};
