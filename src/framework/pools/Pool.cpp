/*
 * Moves entries between two stores: `onShowSet` for items handed out and `cache` for items at
 * rest. PopItem takes the oldest rested entry or creates one, and Push brings it back. Each item
 * on show knows its own position through showIndex, so a return needs no search.
 */
#include "framework/pools/Pool.h"

#include <utility>

#include "engine/core/Console.h"
#include "framework/core/Log.h"

IRecycleable& Pool::PopItem() {
    Entry entry = PopFromCache();
    if (!entry.item) entry = Create();
    IRecycleable& item = *entry.item;
    item.home = &home;
    item.showIndex = onShowSet.size();
    onShowSet.push_back(std::move(entry));

    item.OnShow();
    item.isRecycled = false;
    return item;
}

Pool::Entry Pool::PopFromCache() {
    while (!cache.empty() && !cache.front().identity.IsAlive()) {
        Log::W("Pool<" + typeName + ">", "{0} pool have unusefulness data!", typeName);
        cache.pop_front();
    }
    // Only the front is tested: it has rested longest, so with equal rest times no later entry can
    // be ready either.
    if (cache.empty() || !IsReadyForReuse(*cache.front().item)) return {};
    Entry oldest = std::move(cache.front());
    cache.pop_front();
    return oldest;
}

bool Pool::Push(IRecycleable* item) {
    if (!item || item->isRecycled) {
        Console::Info(item ? ">>> Recycle Error False" : ">>> Recycle Error True");
        return false;
    }
    if (item->showIndex >= onShowSet.size() || onShowSet[item->showIndex].item != item) {
        throw std::invalid_argument("the item belongs to another pool");
    }
    // Marked before the callbacks run, so one that returns the same item again is refused. The new
    // count also empties any Lease on it.
    item->isRecycled = true;
    ++item->recycleCount;
    item->OnRecycle();
    OnItemRecycle(*item);
    // The index is read after the callbacks, which may have moved the item by returning others.
    cache.push_back(TakeFromShow(item->showIndex));
    return true;
}

// Fills the gap with the last entry instead of shifting the rest. Removing index 1 of A, B, C, D
// leaves A, D, C, and D's showIndex becomes 1. A dead item's memory is not touched.
Pool::Entry Pool::TakeFromShow(size_t index) {
    std::swap(onShowSet[index], onShowSet.back());
    if (onShowSet[index].identity.IsAlive()) onShowSet[index].item->showIndex = index;
    Entry entry = std::move(onShowSet.back());
    onShowSet.pop_back();
    return entry;
}

void Pool::DestroyAllItemCache() {
    // The cache is detached first, so the loop is undisturbed if Destroy leads to another return.
    for (Entry& entry : std::exchange(cache, {})) {
        if (entry.identity.IsAlive()) entry.item->Destroy();
        DropAtFrameEnd(std::move(entry.owned));
    }
    // Scene objects that were destroyed with their screen never come back.
    for (size_t i = onShowSet.size(); i-- > 0;) {
        // Going backwards, the entry swapped into place `i` has already been checked.
        if (!onShowSet[i].identity.IsAlive()) TakeFromShow(i);
    }
}

void Pool::PrepareItems(int count) {
    // All are held until the count is reached; returning each at once could hand out the same item
    // repeatedly.
    std::vector<IRecycleable*> items;
    while (std::ssize(items) < count) items.push_back(&PopItem());
    for (IRecycleable* item : items) item->ReturnToPool();
}
