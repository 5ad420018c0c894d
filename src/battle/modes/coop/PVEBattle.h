#pragma once

#include "battle/core/BattleBase.h"
#include "battle/core/ISerializeData.h"
#include "battle/fighters/PVEFighter.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/coop/PVEOutMonster.h"
#include "framework/core/StateManager.h"

// A co-op battle: the player and a computer partner against numbered waves. There are no lives. The first virus to
// reach the end of a lane ends it, and each wave that was finished is worth box pieces.
class PVEBattle : public BattleBase, public ISerializeData<PVEBattleData> {
public:
    const std::unique_ptr<PVEFighter> upFighter = std::make_unique<PVEFighter>();
    const std::unique_ptr<PVEFighter> downFighter = std::make_unique<PVEFighter>();
    const std::unique_ptr<PVEOutMonster> outMonster = std::make_unique<PVEOutMonster>();
    StateManager<PVEBattleState, PVEBattle> stateManager;
    // The boss whose music is playing.
    MonsterEnum preBossId{};

    // The box pieces for finishing that wave, and for all the waves before it.
    static int CalcuPiece(int wave);
    static int CalcuTotalPiece(int wave);

    void Init(std::shared_ptr<BattleBaseData> battleData) override;
    void StartBattle() override;
    void DeInit() override;
    PVEBattleData& ToSerialData() const override { return Data(); }
    PVEBattleData& Data() const { return static_cast<PVEBattleData&>(*data); }

    void GoNextWave();
    // The music changes only when the next boss does.
    void StartBgSound();

private:
    void StateDidChange();
};
