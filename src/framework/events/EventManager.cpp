/*
 * Keeps one list of listeners for each event and calls them in turn with an untyped argument
 * pointer. A dispatch holds a share of its list while it runs, and that share is how adding and
 * removing notice that they must change a copy. The first listener in a list fixes the signature
 * that later listeners and dispatches have to match.
 */
#include "framework/events/EventManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Lasting.h"

namespace {

using Listeners = std::vector<EventListener>;

struct EventBus {
    std::array<std::shared_ptr<Listeners>, UINT8_MAX + 1> eventListeners;
};

std::shared_ptr<Listeners>& EntryOf(EventID key) {
    return Lasting<EventBus>().eventListeners[static_cast<uint8_t>(key)];
}

// A list that a dispatch is walking is left to that dispatch, and a copy takes its place.
Listeners& ListenersToChange(EventID key) {
    auto& entry = EntryOf(key);
    if (!entry) entry = std::make_shared<Listeners>();
    if (entry.use_count() > 1) entry = std::make_shared<Listeners>(*entry);
    return *entry;
}

}  // namespace

void EventManager::AddListener(EventID key, const EventListener& listener) {
    Listeners& listeners = ListenersToChange(key);
    // Orphans go before the signature check, because a dead first listener would otherwise still
    // decide which argument the event takes.
    std::erase_if(listeners, [](const EventListener& other) { return other.IsOrphaned(); });
    if (!listeners.empty() && listeners.front().GetSignature() != listener.GetSignature()) {
        throw std::invalid_argument(fmt::format("the listeners of event {} take another argument", int(key)));
    }
    listeners.push_back(listener);
}

void EventManager::RemoveListener(EventID key, const EventListener& listener) {
    Listeners& listeners = ListenersToChange(key);
    // The search runs from the back, and base() points one past the match: with A, B, A, removing
    // A takes index 2 and leaves A, B.
    const auto latest = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (latest != listeners.rend()) listeners.erase(std::prev(latest.base()));
}

void EventManager::RemoveEvent(EventID key) {
    // Drops only the bus's share, so a dispatch under way still finishes its list.
    EntryOf(key).reset();
}

void EventManager::RemoveAllEvent() {
    Lasting<EventBus>() = {};
}

void EventManager::Dispatch(EventID key, EventListener::Signature signature, void* argument) {
    const std::shared_ptr<const Listeners> listeners = EntryOf(key);
    if (!listeners || listeners->empty() || listeners->front().GetSignature() != signature) return;
    for (const EventListener& listener : *listeners) {
        if (!listener.IsOrphaned()) listener(argument);
    }
}

int EventManager::ListenerCount(EventID key) {
    const auto& listeners = EntryOf(key);
    if (!listeners) return 0;
    return static_cast<int>(std::ranges::count(*listeners, false, &EventListener::IsOrphaned));
}
