#pragma once

#include <cstdint>

#include "engine/core/Action.h"

class IPool;

// The recycle protocol. Whoever pops an item has it until ReturnToPool; from then on it is the pool's again. An item
// knows the pool that made it, so every class goes back to the pool of its own concrete type.
class IRecycleable {
public:
    // True while the item rests in its pool.
    bool isRecycled = false;

    virtual ~IRecycleable() = default;

    // Runs when the item is handed out.
    virtual void OnShow() {}
    // Runs when it comes back; every override calls this.
    virtual void OnRecycle();
    // Adds a callback for the next recycling only.
    void OnNextRecycle(Action<> callback) { onRecycle.Add(std::move(callback)); }
    // A second return is refused.
    virtual void ReturnToPool();
    // The pool's cache is being cleared.
    virtual void Destroy() = 0;

    uint32_t RecycleCount() const { return recycleCount; }
    virtual Object& AsObject() = 0;

protected:
    ActionList<> onRecycle;

private:
    friend class Pool;

    IPool* home = nullptr;
    size_t showIndex = 0;
    uint32_t recycleCount = 0;
};
