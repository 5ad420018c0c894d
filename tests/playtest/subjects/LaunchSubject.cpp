// What a player sees first.

#include "playtest/driver/Playbook.h"

void AddLaunchSubject(Playbook& book) {
    book.AddStops({{"launch", [](GameSession& session) { session.Wait(0.5); }}});
}
