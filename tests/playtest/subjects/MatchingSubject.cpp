// The search for an opponent and for a partner.

#include "ai/matching/MatchingDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"

namespace {

// The type is captured by value for the later visit. The tutorial is skipped before waiting for
// the lobby, and the dialog gets its type right after it opens, so the 1.3 seconds show the search
// for that type.
TourStop MatchingStop(std::string name, BattleType type) {
    return {std::move(name), [type](GameSession& session) {
                SkipTutorial();
                AwaitLobby(session);
                DialogManager::Open<MatchingDialog>()->SetBattleType(type);
                session.Wait(1.3);
            }};
}

}  // namespace

void AddMatchingSubject(Playbook& book) {
    book.AddStops({MatchingStop("matching-duel", BattleType::PVP_NORMAL),
                   MatchingStop("matching-coop", BattleType::TEAMWORK_NORMAL)});
}
