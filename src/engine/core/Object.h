#pragma once

#include <cstdint>
#include <memory>

// The base of everything that can be linked to with a Ref or own a stored callback: nodes, components, pooled
// items, modules, the parts of a battle. It gives each object an identity that is never used again, so a link can
// tell that its object is gone. Objects belong to the main thread.
class Object {
public:
    // Names one object for good. Checking it is a single table look-up.
    struct Identity {
        uint32_t slot = 0;
        int32_t id = kNoId;

        bool IsAlive() const { return liveIds[slot] == id; }
        bool WasSet() const { return id != kNoId; }
    };

    Object();
    // A copy is another object, and assigning to an object leaves it the one it was.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int InstanceId() const { return identity.id; }
    Identity GetIdentity() const { return identity; }

private:
    static constexpr int32_t kNoId = -1;
    static const int32_t* liveIds;

    Identity identity;
};

// Keeps `owned` until the end of the frame and frees it then. An owner that lets go of something that may still be
// running (a battle, a state, a pooled item) does it through here.
void DropAtFrameEnd(std::shared_ptr<void> owned);

// Frees what was dropped. Only the frame loop calls this.
void FreeDropped();
