/*
 * Registers every plain pool with the SimplePoolRoot as it is built, and wraps what the creator
 * makes into pool entries.
 */
#include "framework/pools/SimplePool.h"

#include "framework/pools/PoolRoots.h"

SimplePoolBase::SimplePoolBase() : Pool(*this, "SimpleRecycleItem") {
    SimplePoolRoot::Instance().Register(*this);
}

Pool::Entry SimplePoolBase::Create() {
    std::unique_ptr<SimpleRecycleItem> item = creator();
    // Braces evaluate left to right, so the pointer and the identity are read before the move
    // empties `item`.
    return {item.get(), item->GetIdentity(), std::move(item)};
}
