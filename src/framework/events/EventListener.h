#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "engine/core/Object.h"

// One registration on the event bus: an object and a method, or a plain function. Two listeners built from the same
// pair are equal, which is how an owner takes its registration back. It is a small plain value, because the battle's
// tick has one for every die, bullet and virus.
class EventListener {
public:
    // Stands for an argument type; null stands for no argument.
    using Signature = const void*;

    template <class... Arg>
    static Signature SignatureOf() {
        static_assert(sizeof...(Arg) <= 1, "an event carries at most one argument");
        return Signature{&typeTag<std::remove_cvref_t<Arg>>...};
    }

    template <class Owner, class Class, class... Arg>
    EventListener(Owner* owner, void (Class::*method)(Arg...))
        : owner(owner->GetIdentity()), object(static_cast<Class*>(owner)), signature(SignatureOf<Arg...>()) {
        Store(method);
        call = [](const EventListener& self, [[maybe_unused]] void* argument) {
            const auto stored = self.Load<void (Class::*)(Arg...)>();
            (static_cast<Class*>(self.object)->*stored)(*static_cast<std::remove_cvref_t<Arg>*>(argument)...);
        };
    }

    template <class... Arg>
    explicit EventListener(void (*function)(Arg...)) : signature(SignatureOf<Arg...>()) {
        Store(function);
        call = [](const EventListener& self, [[maybe_unused]] void* argument) {
            self.Load<void (*)(Arg...)>()(*static_cast<std::remove_cvref_t<Arg>*>(argument)...);
        };
    }

    Signature GetSignature() const { return signature; }
    bool IsOrphaned() const { return object && !owner.IsAlive(); }
    void operator()(void* argument) const { call(*this, argument); }
    bool operator==(const EventListener& other) const { return owner.id == other.owner.id && callee == other.callee; }

private:
    template <class T>
    static inline char typeTag;

    template <class Callee>
    void Store(Callee value) {
        static_assert(sizeof value <= sizeof callee);
        std::memcpy(callee.data(), &value, sizeof value);
    }

    template <class Callee>
    Callee Load() const {
        Callee value;
        std::memcpy(&value, callee.data(), sizeof value);
        return value;
    }

    Object::Identity owner;
    void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> callee{};
    Signature signature;
    void (*call)(const EventListener& self, void* argument);
};
