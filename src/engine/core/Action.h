#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

// Stands in for the owner of a callback that captures nothing that can die.
inline constexpr struct Unowned {
} kUnowned;

// A stored callback. It names its owner and is skipped once the owner is gone, so it may capture `this`:
//
//     button.onClick.Add({this, &Shop::Buy});
//     tween.OnComplete({this, [this, price] { Pay(price); }});
//     request.Send({kUnowned, [name](bool ok) { ... }});
//
// A function or a lambda without captures needs no owner. Calling an empty action does nothing.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <std::invocable<Args...> F>
    Action(const Object* owner, F callable) : function(std::move(callable)), owner(owner->GetIdentity()) {}

    template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method>&& std::invocable<Method, T*, Args...>)
        Action(T* owner, Method method)
        : Action(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    template <std::invocable<Args...> F>
    Action(Unowned, F callable) : function(std::move(callable)) {}

    template <std::convertible_to<void (*)(Args...)> F>
    Action(F callable) : function(callable) {}

    explicit operator bool() const { return function && (!owner.WasSet() || owner.IsAlive()); }

    // Runs a copy, because a callback may replace or clear the very action that holds it.
    void operator()(Args... args) const {
        if (*this) std::function<void(Args...)>{function}(std::forward<Args>(args)...);
    }
    // Spares the copy, for a holder that runs the action in every frame and never changes it.
    void RunInPlace(Args... args) const {
        if (*this) function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> function;
    Object::Identity owner;
};

// Callbacks that run together, in the order they were added. Changes made while they run count from the next call.
template <class... Args>
class ActionList {
public:
    void Add(Action<Args...> action) {
        std::erase_if(actions, [](const auto& other) { return !other; });
        if (action) actions.push_back(std::move(action));
    }
    void Clear() { actions.clear(); }
    bool IsEmpty() const { return actions.empty(); }

    void operator()(Args... args) const {
        for (const auto& action : std::vector(actions)) action(args...);
    }

private:
    std::vector<Action<Args...>> actions;
};
