#pragma once

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"

// Notes down, in order, the given events without an argument for as long as it exists.
class EventLog {
public:
    EventLog(std::initializer_list<EventID> events) {
        for (const EventID event : events) EventManager::AddEvent(event, &ears.emplace_back(heard, event), &Ear::Hear);
    }

    // What was raised since the last time of asking.
    std::vector<EventID> Take() { return std::exchange(heard, {}); }

private:
    struct Ear : Object {
        Ear(std::vector<EventID>& heard, EventID event) : heard(heard), event(event) {}
        void Hear() { heard.push_back(event); }

        std::vector<EventID>& heard;
        EventID event;
    };

    std::vector<EventID> heard;
    std::deque<Ear> ears;
};
