#pragma once

#include <memory>
#include <vector>

#include "app/config/GameConfig.h"
#include "battle/core/BattleBase.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "battle/modes/rounds/RoundOutMonster.h"
#include "framework/core/StateManager.h"

// A battle in rounds: a duel, or practice. Each round draws a boss in a roulette, runs a timed fight against normal
// viruses, and ends when the boss that gathers from what is left of them has gone.
class RoundBattle : public BattleBase {
public:
    // The bosses of the roulette.
    static constexpr auto& MonsterEnums = GameConfig::BOSS;

    std::unique_ptr<RoundOutMonster> outMonster;
    StateManager<PVPBattleState, RoundBattle> stateManager;
    Lease<AudioSourceCell> randomBgSound;
    bool isSurrender = false;

    RoundBattleData& Data() const { return static_cast<RoundBattleData&>(*data); }

    void StartBattle() override;
    void StopBattle() override;
    void DeInit() override;

    // For the roulette: its own sound, and then the music of the boss that it has stopped on.
    void StartRandomBgSound();
    void StopRandomBgSound();
    void StartBgSound();

    // For the states.

    virtual void StateDidChange();
    void RoundDidChange() { Data().roundTimer = 0; }
    virtual void OnFightBegins() {}

protected:
    template <class Spawner>
    void SetUpSides(Fighter& up, Fighter& down) {
        Enlist(up, down);
        outMonster = std::make_unique<Spawner>();
        outMonster->Init(Data().outMonster, up, down);
    }
};
