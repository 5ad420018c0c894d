// The board at work: every pip pattern shooting at every virus, a die in the hand, and the slot machine.

#include "app/dice/DiceModule.h"
#include "battle/board/DiceContent.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"
#include "support/Gestures.h"

namespace {

using enum DiceEnum;

// Deals the deck round the board, with one to seven pips.
void DealBoard(Fighter& side) {
    // The station's index picks both kind and pips. With five kinds and seven levels, station 8
    // gets deck[3] with 2 pips, and no two stations share the same pairing, since 5 and 7 have no
    // common factor.
    const auto deck = side.data->Items();
    for (DiceStation* station : side.Board().diceStations) {
        // Dice already on the board are kept, and station 12 is left empty.
        if (station->diceGo || station->index == 12) continue;
        const DiceEnum kind = deck[station->index % deck.size()].type;
        DiceModule::Instance().GenDice(side, *station, kind, station->index % GameConfig::MAX_MERGE_LV + 1);
    }
}

Fighter& BeginBoardFight(GameSession& session, std::vector<DiceEnum> deck) {
    SkipTutorial();
    EnterBattle(session,
                {.deck = std::move(deck), .otherDeck = {DICE_IRON, DICE_ENERGY, DICE_DEATH, DICE_GUN, DICE_LOCK}});
    AwaitFight(session);
    return *FighterModule::Instance().downFighter;
}

void ShowParade(GameSession& session) {
    Fighter& me = BeginBoardFight(session, {DICE_FIRE, DICE_WIND, DICE_ARROW, DICE_WAVE, DICE_POISON});
    for (int kind = 0; kind < 5; ++kind) {
        // Kinds 0 to 2 keep their number, while 3 and 4 become the enum's values 8 and 9.
        const auto small = static_cast<MonsterEnum>(kind < 3 ? kind : kind + 5);
        // Health falls by 9000 with each virus, from 45,000 for the first to 9000 for the last.
        me.outMonster->GenMonster({small, 9000 * (5 - kind), 1, 1});
        me.opponent->outMonster->GenMonster({GameConfig::BOSS[kind], 48'000, 1, 1.6f});
        session.Wait(1.2);
    }
    // The boards are dealt only after all five pairs of viruses are out, so that the dice find the
    // whole parade on the lanes.
    DealBoard(me);
    DealBoard(*me.opponent);
    session.Wait(0.9);
}

void ShowDrag(GameSession& session) {
    Fighter& me = BeginBoardFight(session, {DICE_FIRE, DICE_JOKER, DICE_ICE, DICE_ELECT, DICE_POISON});
    DealBoard(me);
    session.Wait(0.5);
    const Gestures finger{[&] { session.Step(); }};
    finger.Press(me.Board().diceStations[1]->node);
    // The finger is never lifted, so the picture shows the die in the hand. The offset keeps it
    // from lying squarely on station 7.
    finger.MoveTo(me.Board().diceStations[7]->node.CanvasPosition() + Vec2{35, 20});
}

void ShowSlots(GameSession& session) {
    Fighter& me = BeginBoardFight(session, {DICE_ICE, DICE_SLOTS});
    // DealBoard is left out here, so that these three are the only dice the stop puts down.
    for (int station : {6, 7, 8}) DiceModule::Instance().GenDice(me, *me.Board().diceStations[station], DICE_SLOTS, 3);
    session.Wait(18);
}

}  // namespace

void AddBoardSubject(Playbook& book) {
    book.AddStops({{"board-parade", ShowParade}, {"board-drag", ShowDrag}, {"board-slots", ShowSlots}});
}
