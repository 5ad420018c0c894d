#pragma once

#include <memory>

#include "framework/events/EventID.h"
#include "framework/events/EventListener.h"

// The event bus. Listeners run in the order they were added, and a dispatch runs those that were there when it began.
// All listeners of one event take the same argument, or none; an invocation with another does nothing.
//
//     EventManager::AddEvent(EventID::VIRUSGO_RECYCLE, this, &BulletGo::OnVirusRecycle);
//     EventManager::InvokeEvent<VirusGo&>(EventID::VIRUSGO_RECYCLE, *this);
namespace EventManager {

void AddListener(EventID key, const EventListener& listener);
// Takes back the latest equal registration.
void RemoveListener(EventID key, const EventListener& listener);
void Dispatch(EventID key, EventListener::Signature signature, void* argument);

// The listener is an object and its method, or a plain function.
void AddEvent(EventID key, auto... listener) {
    AddListener(key, EventListener(listener...));
}
void RemoveEvent(EventID key, auto... listener) {
    RemoveListener(key, EventListener(listener...));
}

// These remove every listener.
void RemoveEvent(EventID key);
void RemoveAllEvent();

inline void InvokeEvent(EventID key) {
    Dispatch(key, nullptr, nullptr);
}

// T is spelt out, so that a subclass passed by mistake does not turn the call into one that nobody hears.
template <class T>
void InvokeEvent(EventID key, std::type_identity_t<T> value) {
    Dispatch(key, EventListener::SignatureOf<T>(), std::addressof(value));
}

int ListenerCount(EventID key);

}  // namespace EventManager
