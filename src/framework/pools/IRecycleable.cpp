/*
 * Sends an item back through its home pool and fires its one-time callbacks.
 */
#include "framework/pools/IRecycleable.h"

#include <utility>

#include "engine/core/Ref.h"
#include "framework/pools/Pool.h"

void IRecycleable::OnRecycle() {
    // Emptied before the call, so a callback added meanwhile waits for the next recycling.
    if (!onRecycle.IsEmpty()) std::exchange(onRecycle, {})();
}

void IRecycleable::ReturnToPool() {
    if (!home) throw NullReferenceError("this item did not come from a pool");
    home->Push(this);
}
