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
