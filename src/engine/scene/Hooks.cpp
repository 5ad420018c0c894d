/*
 * Moves components through their life and walks the lists of those that want per-frame or start
 * hooks. Create must come before Reconcile, which compares what should run with what does and
 * calls the hook for the change. Run skips a component until RunStarts has dealt with its start
 * hook. The bits in listedHooks mirror the lists, so a component is not entered twice.
 */
#include "engine/scene/Hooks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/scene/Node.h"

namespace {

// One list for each kind of hook, in the order of activation. Stopped components leave it at the next walk.
struct HookLists : std::array<std::vector<Ref<Component>>, Hooks::Start + 1> {};

void CallHook(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Faults::ReportException(component.node.Path(), error);
    }
}

// Child indices from the top down: the second child of the stage's first child gives {0, 1}.
// Compared as lists, they put a parent before its descendants.
std::vector<int> PlaceInTree(const Node& node) {
    std::vector<int> place;
    for (const Node* step = &node; step->Parent(); step = step->Parent()) place.push_back(step->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

}  // namespace

void Hooks::Create(Component& component) {
    if (component.created || component.destroyed || !component.node.IsActive()) return;
    component.created = true;
    CallHook(component, &Component::OnCreated);
}

void Hooks::Reconcile(Component& component) {
    const bool shouldRun = component.created && component.enabled && !component.destroyed && component.node.IsActive();
    if (shouldRun == component.running) return;
    // Set before the hook is called, so a hook that comes back here sees the new state and returns
    // at once.
    component.running = shouldRun;
    if (!shouldRun) return CallHook(component, &Component::OnDeactivated);

    for (const Kind kind : {FixedTick, Frame, LateFrame, Start}) {
        // Overriding Frame and Start gives bits 2 + 8; if Frame is still listed from an earlier
        // run, only 8 is left to enter.
        if (!(component.overriddenHooks & ~component.listedHooks & 1 << kind)) continue;
        component.listedHooks |= 1 << kind;
        Lasting<HookLists>()[kind].emplace_back(component);
    }
    if (!(component.overriddenHooks & 1 << Start)) component.started = true;
    CallHook(component, &Component::OnActivated);
}

void Hooks::Destroy(Component& component) {
    if (component.destroyed) return;
    component.destroyed = true;
    component.StopAllRoutines();
    // With the destroyed flag set this can only stop the component, so OnDeactivated comes before
    // OnDestroyed.
    Reconcile(component);
    if (component.created) CallHook(component, &Component::OnDestroyed);
}

void Hooks::RunStarts() {
    // A start hook may wake further components; they start in the next round.
    auto& waiting = Lasting<HookLists>()[Start];
    while (!waiting.empty()) {
        std::vector<std::pair<std::vector<int>, Component*>> round;
        for (Component* component : waiting) {
            if (component) round.emplace_back(PlaceInTree(component->node), component);
        }
        waiting.clear();
        std::ranges::stable_sort(
            round, {}, [](const auto& entry) -> const auto& { return entry.first; });

        for (const auto& [place, component] : round) {
            if (!component->running) {
                // It stopped before its start. Clearing the bit lets the next activation queue it
                // again, while a started component keeps the bit and so starts only once.
                component->listedHooks &= ~(1 << Start);
                continue;
            }
            component->started = true;
            CallHook(*component, &Component::OnStarted);
        }
    }
}

void Hooks::Run(Kind kind) {
    constexpr std::array kHooks{&Component::OnFixedTick, &Component::OnFrame, &Component::OnLateFrame};
    auto& list = Lasting<HookLists>()[kind];
    std::erase_if(list, [kind](Component* component) {
        if (component && !component->running) component->listedHooks &= ~(1 << kind);
        return !component || !component->running;
    });
    // The list may grow meanwhile; newcomers wait for the next walk.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // An earlier hook in this walk may have stopped this component.
        if (component.running && component.started) CallHook(component, kHooks[kind]);
    }
}
