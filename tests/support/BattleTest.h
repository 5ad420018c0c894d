#pragma once

#include <gtest/gtest.h>

#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "playtest/driver/Battles.h"

// The whole game, past its tutorial, ready to stage a battle:
//
//     Stage({.deck = {DiceEnum::DICE_FIRE}});
//     Put(DiceEnum::DICE_FIRE, 3, 7);
//     VirusGo& virus = Spawn({.hp = 1000, .distance = 4});
//     Wait(1);
class BattleTest : public testing::Test, public Object {
protected:
    struct VirusSetup {
        MonsterEnum kind = MonsterEnum::MONSTER_NORMAL;
        BigInt hp = 1'000'000;
        // Along the lane, in world units.
        float distance = 0;
        // World units a second. It all but stands, unless it is given a speed, or kUsualSpeed.
        float speed = 0.0001f;
        // 0 for what the mode pays.
        int sp = 0;
    };
    static constexpr float kUsualSpeed = 0;

    // Starts a battle that runs as a player's does, and returns when the loading screen has gone. A battle that is
    // running is dropped.
    void Start(const BattleSetup& setup = {});
    // Starts a battle in a normal fight that never ends: no virus comes by itself and the computer does not play.
    // In co-op the lanes' queues release what is put into them; in the other modes they keep it.
    void Stage(const BattleSetup& setup = {});

    // The player's side and the computer's.
    static Fighter& Me();
    static Fighter& Other();
    template <class Battle>
    static Battle& Running() {
        return *Ref(BattleModule::Current<Battle>());
    }

    // The kind must be in the side's deck. A station's index is row * 5 + column.
    static DiceGo& Put(DiceEnum kind, int pips, int station, Fighter& side = Me());
    // Null for a free station.
    static DiceGo* DieAt(int station, Fighter& side = Me());
    static VirusGo& Spawn(const VirusSetup& virus, Fighter& side = Me());
    static VirusGo& Spawn() { return Spawn(VirusSetup()); }
    // As a die of the first kind of the lane's owner would.
    static void Kill(VirusGo& virus);

    void Step(int frames = 1) { session.Step(frames); }
    void Wait(double seconds) { session.Wait(seconds); }

    GameSession session;
};
