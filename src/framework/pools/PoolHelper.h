#pragma once

#include "framework/pools/Lease.h"
#include "framework/pools/MonoPool.h"
#include "framework/pools/SimplePool.h"

// The front through which the game takes pooled things. They go back with their own ReturnToPool.
namespace PoolHelper {

// Plain objects.

template <class T>
T& PopSimple() {
    return SimplePool<T>::Instance().Pop();
}
template <class T>
T& PopSimple(SimplePoolBase::Creator createFunc) {
    return SimplePool<T>::Instance().Init(std::move(createFunc)).Pop();
}
template <class T>
SimplePool<T>& PrepareSimple(int count) {
    return SimplePool<T>::Instance().Prepare(count);
}
template <class T>
std::vector<T*> GetShowingItemsSimple() {
    return SimplePool<T>::Instance().GetShowingItems();
}

// Scene objects. The arguments are those of MonoPool's functions.

template <class T>
MonoPool<T>& InitPool(const auto&... nameAndTemplate) {
    return MonoPool<T>::Instance().Init(nameAndTemplate...);
}
template <class T>
MonoPool<T>& Prepare(const auto&... nameAndCount) {
    return MonoPool<T>::Instance().Prepare(nameAndCount...);
}
template <class T>
T& Pop(std::string_view name = T::kTypeName) {
    return MonoPool<T>::Instance().Pop(name);
}
template <class T>
std::vector<T*> GetShowingItems(std::string_view name = T::kTypeName) {
    return MonoPool<T>::Instance().GetShowingItems(name);
}

// Clearing passes: at once, or one pool a frame.

void ClearAllSimpleItemCache();
void ClearAllMonoPoolItemCache();
Routine AsyncClearAllSimpleItemCache();
Routine AsyncClearAllMonoPoolItemCache();

}  // namespace PoolHelper
