#pragma once

#include <concepts>
#include <cstdint>

#include "engine/scene/Component.h"

// Calls the components' hooks at the right moments. Only a running component that overrides a per-frame hook is on
// that hook's list, so an inactive subtree costs nothing. An exception in a hook is a fault, and the frame goes on.
// This is the engine's own machinery; the game only overrides hooks.
class Hooks {
public:
    enum Kind : uint8_t { FixedTick, Frame, LateFrame, Start };

    template <class T>
    static constexpr uint8_t OverriddenBy() {
        using Inherited = void (Component::*)();
        // clang-format off
        return !requires { { &T::OnFixedTick } -> std::same_as<Inherited>; } << FixedTick |
               !requires { { &T::OnFrame } -> std::same_as<Inherited>; } << Frame |
               !requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } << LateFrame |
               !requires { { &T::OnStarted } -> std::same_as<Inherited>; } << Start;
        // clang-format on
    }

    static void Create(Component& component);
    // Activates or deactivates the component if its own flag and its node ask for it.
    static void Reconcile(Component& component);
    static void Destroy(Component& component);

    static void RunStarts();
    static void Run(Kind kind);
};
