#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Node;

// One ability of a node: it draws, listens, moves or decides. A component is made by Node::Add, belongs to its node,
// and does its work in the hooks below. An override calls its base class unless that is Component itself.
class Component : public Object {
public:
    Node& node;

    Component();
    Component(const Component&) = delete;

    // Once, inside the call that first makes the node active, when its template is fully wired. Everything that this
    // call wakes is created, in tree order, before any of it is activated.
    virtual void OnCreated() {}
    // Each time the component starts to run: it is enabled and its node is active.
    virtual void OnActivated() {}
    // Once, before the first frame and after the creator's set-up code has returned; in tree order.
    virtual void OnStarted() {}
    // While running: fifty times a game second; once a frame; and once a frame after all routines and tweens.
    virtual void OnFixedTick() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // At once when the component stops running, also on the way to its destruction.
    virtual void OnDeactivated() {}
    // At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroyed() {}
    // The window was minimised (true) or has come back (false).
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an active node.
    bool IsRunning() const { return running; }
    // True in the last moment of the frame, between the destruction hook and the end of the object.
    bool IsDestroyed() const { return destroyed; }

    // Runs `routine` up to its first wait and goes on with it over the next frames. It dies when the node is
    // deactivated; on an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

private:
    friend class Node;
    friend class Hooks;
    friend class RunningRoutine;

    // The node that the component under construction belongs to.
    static Node* attachingTo;

    uint32_t routineEpoch = 0;
    uint8_t overriddenHooks = 0;
    uint8_t listedHooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};
