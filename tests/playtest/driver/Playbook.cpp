/*
 * Builds the driver's one table of verbs, commands and stops on first use, and wraps script text
 * into tour stops.
 */
#include "playtest/driver/Playbook.h"

#include "PlaytestSubjects.h"

const Playbook& Playbook::Get() {
    static const Playbook book = [] {
        Playbook filled;
        for (const auto add : kPlaytestSubjects) add(filled);
        return filled;
    }();
    return book;
}

// The closure copies the script, since the stop outlives the caller's string.
TourStop ScriptedStop(std::string name, const std::string& script) {
    return {std::move(name),
            [script](GameSession& session) { PlayScript(session, "launch\nwait 1\n" + script + "\nwait 0.7"); }};
}
