// The script line `battle`, and the dialogs that guard a battle.

#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"

namespace {

// Both stops below act on a fight that is under way, so the opening is waited out here.
void EnterDuelFight(GameSession& session) {
    SkipTutorial();
    EnterBattle(session);
    AwaitFight(session);
}

void VisitSurrender(GameSession& session) {
    EnterDuelFight(session);
    session.Tap("surrenderBtn");
    session.Wait(1);
}

void VisitLeftBattle(GameSession& session) {
    EnterDuelFight(session);
    session.Away(11);
    session.Wait(1);
}

}  // namespace

void AddBattleSubject(Playbook& book) {
    // Returns without AwaitFight, so that a script can also catch the opening of a battle; it must
    // itself wait for the stage it wants. A second word on the line is refused by PlayLine.
    const auto battle = [](GameSession& session, ScriptLine& line) {
        EnterBattle(session, {.type = BattleTypeNamed(line.Word())});
    };
    book.AddCommands({{"battle", "pvp|coop|practice", battle}});
    book.AddStops({{"surrender", VisitSurrender}, {"left-battle", VisitLeftBattle}});
}
