// The battle screens in each of their states, the result pages, and the script lines that play on them.

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/FighterModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "playtest/driver/BattleMoves.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"

namespace {

using BattleMoves::Press;

// Needs a battle that has set downFighter.
Fighter& Me() {
    return *FighterModule::Instance().downFighter;
}

// Goes on to the fight itself, so stops that picture the opening of a battle start it by script
// instead.
void EnterFight(GameSession& session, std::string_view mode) {
    SkipTutorial();
    EnterBattle(session, {.type = BattleTypeNamed(mode)});
    AwaitFight(session);
}

// A board some way into a battle, with a little SP left over.
void BuildUpBoard(GameSession& session) {
    // UpdateSPBalance takes a change, not a total. This grant pays for the purchases and power-ups
    // below.
    Me().UpdateSPBalance(2900);
    Press(session, "btnBuy", 13);
    // A merge leaves one die fewer and the purchase after it makes up the number, so the pips grow
    // while the board stays about as full. The result of the merge is not looked at: a round
    // without a pair goes straight to buying.
    for (int i = 0; i < 6; ++i) {
        BattleMoves::MergeAPair(session);
        Press(session, "btnBuy");
    }
    Press(session, "upgrade0", 2);
    Press(session, "upgrade2");
    Press(session, "upgrade3");
}

void VisitDuelOpening(GameSession& session) {
    SkipTutorial();
    PlayScript(session, "battle pvp\nuntil randomBoss/Reel/Strip1");
    session.Wait(1);
    session.Shot("duel_roulette_spinning.png");
    session.WaitFor("randomBoss/Light");
    session.Wait(0.6);
    session.Shot("duel_roulette.png");
    session.WaitFor("startFlash");
    session.Wait(0.5);
}

void VisitDuel(GameSession& session) {
    EnterFight(session, "pvp");
    session.Wait(12);
    session.Shot("duel_newcomer.png");
    BuildUpBoard(session);
    BattleModule::Current<PVPBattle>()->downFighter->Hurt(1);
    // The difference brings the balance to 150 whatever the purchases have left: with 430 in hand
    // the change is -280.
    Me().UpdateSPBalance(150 - Me().data->spBalance);
    session.Wait(2);
}

void VisitDuelBoss(GameSession& session) {
    EnterFight(session, "pvp");
    PVPBattle& battle = *BattleModule::Current<PVPBattle>();
    Press(session, "btnBuy", 4);
    session.Wait(18);
    // Puts the timer at the full length of the round, so that its end comes now and the wait below
    // shows what follows it.
    battle.Data().roundTimer = battle.Data().roundTotalTime;
    session.Wait(9);
}

void VisitDuelWon(GameSession& session) {
    EnterFight(session, "pvp");
    // Written before the blow that decides the duel, so that the streak is in the records when the
    // result is worked out.
    PlayerData::battleInfo().comboPVPWinNum = 2;
    // Damage worth all the lives ends the duel at once, without playing it out.
    BattleModule::Current<PVPBattle>()->upFighter->Hurt(PVPFighterData::kLives);
    session.Wait(1.2);
    session.Shot("result_victory.png");
    Press(session, "btnOK");
    session.Wait(1.5);
}

void VisitDuelLost(GameSession& session) {
    EnterFight(session, "pvp");
    BattleModule::Current<PVPBattle>()->downFighter->Hurt(PVPFighterData::kLives);
    session.Wait(1.5);
}

void VisitCoop(GameSession& session) {
    SkipTutorial();
    PlayScript(session, "battle coop\nuntil startFlash\nwait 0.8\nshot coop_start.png");
    PlayScript(session, "until wave\nwait 0.8\nshot coop_wave.png\nwait 10");
    BuildUpBoard(session);
    session.Wait(2);
}

void VisitLateCoop(GameSession& session) {
    EnterFight(session, "coop");
    PVEBattle& battle = *BattleModule::Current<PVEBattle>();
    // The wave is written straight into the battle's data, so the dialog has to be told to
    // refresh.
    battle.Data().wave = 37;
    BattleFieldPVEDialog::instance->RefreshView();
    session.Wait(4);
    session.Shot("coop_late.png");
    // Forces the settlement instead of waiting for a defeat. The first wait catches the
    // celebration, the second leads on to the page that the tour pictures.
    battle.stateManager.ChangeState(PVEBattleState::SETTLEMENT);
    session.Wait(0.9);
    session.Shot("result_coop_celebration.png");
    session.Wait(1.8);
}

void VisitPractice(GameSession& session) {
    EnterFight(session, "practice");
    BuildUpBoard(session);
    session.Wait(20);
}

void MergeDice(GameSession& session, ScriptLine&) {
    const size_t before = Me().diceGos.size();
    if (!BattleMoves::MergeAPair(session)) throw PlaytestError("the board has no pair");
    // Two dice become one, so a board of 8 must now hold 7. This catches a pair that was found but
    // did not join.
    if (Me().diceGos.size() != before - 1) throw PlaytestError("the pair did not merge");
}

void ExpectLabel(GameSession& session, ScriptLine& line) {
    const std::string& shown = session.Require(line.Word()).Require<Text>().GetText();
    // The node's path is read first, and Rest then takes everything after it, so the expected text
    // may hold blanks: after `reads Title Level up` it is "Level up". The comparison is exact.
    if (shown != line.Rest()) throw PlaytestError(fmt::format("it reads \"{}\"", shown));
}

// The name of the sprite that an image shows.
void ExpectPicture(GameSession& session, ScriptLine& line) {
    const std::string shown(session.Require(line.Word()).Require<Image>().sprite.Name());
    if (shown != line.Rest()) throw PlaytestError(fmt::format("it pictures \"{}\"", shown));
}

}  // namespace

void AddBattleScreensSubject(Playbook& book) {
    // `sp` adds its amount to the balance instead of setting it, and the cast drops a fraction:
    // 99.9 adds 99.
    book.AddCommands({
        {"merge", "", MergeDice},
        {"reads", "NODE TEXT", ExpectLabel},
        {"pictures", "NODE SPRITE", ExpectPicture},
        {"sp", "AMOUNT", [](GameSession&, ScriptLine& line) { Me().UpdateSPBalance(static_cast<int>(line.Number())); }},
    });
    book.AddStops({
        {"duel_start", VisitDuelOpening},
        {"duel_fight", VisitDuel},
        {"duel_boss", VisitDuelBoss},
        {"coop_fight", VisitCoop},
        {"practice", VisitPractice},
        {"result_rewards", VisitDuelWon},
        {"result_defeat", VisitDuelLost},
        {"result_coop", VisitLateCoop},
    });
}
