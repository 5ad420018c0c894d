#include "framework/pools/PoolRoots.h"

void PoolList::ClearAllItemCache() {
    for (IPool* pool : std::vector(pools)) pool->DestroyAllItemCache();
}

Routine PoolList::AsyncClearAllItemCache() {
    co_await kNextFrame;
    for (size_t i = 0, count = pools.size(); i < count; ++i) {
        pools[i]->DestroyAllItemCache();
        co_await kNextFrame;
    }
}

int PoolList::ShowingCount() const {
    int count = 0;
    for (const IPool* pool : pools) count += pool->ShowingCount();
    return count;
}
