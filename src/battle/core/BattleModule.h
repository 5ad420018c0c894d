#pragma once

#include <memory>

#include "battle/core/BattleBase.h"
#include "framework/core/Singleton.h"

class Node;

// The owner of the battle that is running, if any. It builds the battle behind the loading screen, ticks it once a
// frame, and dismantles it when it has been settled or left.
class BattleModule : public Singleton<BattleModule> {
public:
    // Null between battles.
    std::shared_ptr<BattleBase> battle;

    // The running battle, or null when there is none or it is of another class.
    template <class Battle = BattleBase>
    static Battle* Current() {
        return dynamic_cast<Battle*>(Instance().battle.get());
    }
    // A battle of that type exists.
    static bool Is(BattleType battleType);

    void OnInit() override;

    // Throws for a type that has no opponents.
    void StartNewFight(BattleType battleType);
    // Its two halves: a fresh record with both sides filled in, and the battle of such a record.
    static std::shared_ptr<BattleBaseData> NewRecord(BattleType battleType);
    void StartFight(std::shared_ptr<BattleBaseData> record);

    void OnUpdate();
    // These raise BATTLE_PAUSE_CHANGE. Without a battle they do nothing.
    static void PauseBattle();
    static void UnPauseBattle();
    static bool IsPaused();
    static void StopBattle();

    // Counts the running battle as lost by leaving it, and goes back to the lobby.
    static void Forfeit();
    // Books a battle that the last run left unfinished. No battle is ever resumed.
    void CheckIfNeedResumeFight();
    void SaveBattleInfo();

    // The layers of the battle screen for effects over the dice and viruses, for effects under them, and for viruses.
    static Node& EffectRoot();
    static Node& EffectRootBg();
    static Node& MonsterRoot();

private:
    template <class Battle, class Screen>
    void Launch(std::shared_ptr<BattleBaseData> record);
};
