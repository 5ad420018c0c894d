#pragma once

#include <array>
#include <memory>

#include "battle/core/BattleBaseData.h"
#include "framework/pools/Lease.h"

class AudioSourceCell;
class Fighter;
class IBattleView;
enum class MonsterEnum;

// A running battle, whatever its mode. It is built with Init, starts when the loading bar is full, stops when it is
// settled, and is dismantled with DeInit. Each mode adds its fighters, its spawner and its phases.
class BattleBase : public Object {
public:
    std::shared_ptr<BattleBaseData> data;
    Ref<IBattleView> view;
    // Stops the battle's tick, but no timer and no tween. BattleModule sets it and tells those who care.
    bool pause = false;
    // The music of the boss to come.
    Lease<AudioSourceCell> bgSound;

    virtual void Init(std::shared_ptr<BattleBaseData> battleData);
    virtual void StartBattle();
    // Clears the field. It is harmless to stop a battle twice.
    virtual void StopBattle();
    virtual void OnUpdate();
    virtual void DeInit();

    void StopBgSound();

protected:
    // Gives the two sides their records, sets them against each other, and enters them in the FighterModule.
    void Enlist(Fighter& up, Fighter& down);
    void PlayMusicOf(MonsterEnum boss);

private:
    void RecycleResources();

    std::array<Ref<Fighter>, 2> sides;
};
