/*
 * Runs clearing passes and counts over the registered pools, in order of registration.
 */
#include "framework/pools/PoolRoots.h"

#include <algorithm>

void PoolList::ClearAllItemCache() {
    // Works on a copy, so a pool registered during the pass cannot invalidate the iteration.
    for (IPool* pool : std::vector(pools)) pool->DestroyAllItemCache();
}

Routine PoolList::AsyncClearAllItemCache() {
    co_await kNextFrame;
    // The count is fixed after the first wait, so pools registered later are left out. Indexing
    // still works if the list grows between frames.
    for (size_t i = 0, count = pools.size(); i < count; ++i) {
        pools[i]->DestroyAllItemCache();
        co_await kNextFrame;
    }
}

std::vector<IRecycleable*> PoolList::ItemsOnShow() const {
    std::vector<IRecycleable*> items;
    for (const IPool* pool : pools) std::ranges::copy(pool->ItemsOnShow(), std::back_inserter(items));
    return items;
}
