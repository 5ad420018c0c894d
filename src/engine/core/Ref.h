#pragma once

#include <concepts>
#include <cstddef>
#include <source_location>
#include <stdexcept>

#include "engine/core/Object.h"

// Raised when something that must be there is not: an empty Ref was followed, or a required component is missing.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(std::source_location where = std::source_location::current());

// A stored link to an Object. It does not keep the object alive: it turns false once the object is destroyed, and
// following it then throws instead of crashing. It converts to and from a plain pointer, which is what parameters
// and locals use. T may be incomplete wherever the link is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) {
        if (target) identity = target->GetIdentity();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null when there is none any more.
    T* Get() const { return identity.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const {
        if (!identity.IsAlive()) ThrowEmptyRef();
        return *object;
    }
    T* operator->() const { return &**this; }

private:
    T* object = nullptr;
    Object::Identity identity;
};
