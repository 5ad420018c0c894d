/*
 * Enters a battle and arranges its dice and viruses by hand. Stage builds on Start, then swaps the
 * mode's fight state for one that only tends the lanes. The other helpers reach the two sides
 * through FighterModule, so a battle must be started before they are used.
 */
#include "support/BattleTest.h"

#include "app/dice/DiceModule.h"
#include "battle/core/BattleState.h"
#include "battle/fighters/FighterModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/RoundBattle.h"
#include "battle/screens/IBattleView.h"
#include "battle/screens/views/FighterView.h"

namespace {

// Takes the place of a mode's normal fight, and only keeps the lanes in order.
template <class Id, class Battle>
class StagedFight : public BattleState<Id, Battle, Id::FIGHT_NORMAL> {
public:
    void Enter(const StateData&) override { this->StartTicking(); }

private:
    void OnUpdate() override {
        for (Fighter* side : {FighterModule::Instance().upFighter, FighterModule::Instance().downFighter}) {
            // Only co-op lets the queues release viruses here; in a round battle they stay queued.
            if (std::same_as<Battle, PVEBattle>) side->outMonster->CheckGenMonsterAndGen();
            side->CompareVirusDanger();
        }
    }
};

template <class Id, class Battle>
void EnterStagedFight(StateManager<Id, Battle>& machine) {
    machine.target->view->StopAnimations();
    // Registered under the id of the normal fight, so the change of state below enters this one
    // instead of the mode's own.
    machine.RegisterState(Id::FIGHT_NORMAL, std::make_unique<StagedFight<Id, Battle>>());
    machine.ChangeState(Id::FIGHT_NORMAL);
}

void PlaceOnLane(VirusGo& virus, float distance) {
    const std::vector<Vec2>& path = virus.enermy->view->path;
    // Keeps the whole distance, before the loop uses it up.
    virus.movedDistance = distance;
    size_t corner = 0;
    // Walks off whole segments. With segments of 3 and 5, a distance of 4 ends at corner 1 with 1
    // left over. The last segment is never walked off, so path[corner + 1] exists for a path of
    // two points or more.
    for (; corner + 2 < path.size() && distance >= glm::distance(path[corner], path[corner + 1]); ++corner) {
        distance -= glm::distance(path[corner], path[corner + 1]);
    }
    virus.arrivedNodeIdx = static_cast<int>(corner);
    virus.nextMovePos = path[corner + 1];
    virus.node.SetWorldPosition(path[corner] + glm::normalize(path[corner + 1] - path[corner]) * distance);
}

}  // namespace

void BattleTest::Start(const BattleSetup& setup) {
    SkipTutorial();
    if (BattleModule::Current()) BattleModule::StopBattle();
    EnterBattle(session, setup);
}

void BattleTest::Stage(const BattleSetup& setup) {
    Start(setup);
    if (auto* rounds = BattleModule::Current<RoundBattle>()) {
        EnterStagedFight(rounds->stateManager);
    } else {
        EnterStagedFight(Running<PVEBattle>().stateManager);
    }
    Step();
}

Fighter& BattleTest::Me() {
    return *FighterModule::Instance().downFighter;
}

Fighter& BattleTest::Other() {
    return *FighterModule::Instance().upFighter;
}

DiceGo& BattleTest::Put(DiceEnum kind, int pips, int station, Fighter& side) {
    return DiceModule::Instance().GenDice(side, *side.Board().diceStations.at(station), kind, pips, false);
}

DiceGo* BattleTest::DieAt(int station, Fighter& side) {
    return side.Board().diceStations.at(station)->diceGo;
}

VirusGo& BattleTest::Spawn(const VirusSetup& virus, Fighter& side) {
    VirusGo& spawned = side.outMonster->GenMonster({virus.kind, virus.hp, virus.sp, virus.speed});
    PlaceOnLane(spawned, virus.distance);
    // Orders the lane at once, since the virus may have been put ahead of others.
    side.CompareVirusDanger();
    return spawned;
}

void BattleTest::Kill(VirusGo& virus) {
    Fighter& defender = *virus.enermy;
    // The damage equals the HP left. The side's data must hold at least one item.
    virus.Hurt(virus.HP, defender.data->Items().front().type, defender, 0);
}
