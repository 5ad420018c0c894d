#pragma once

#include <string_view>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "framework/pools/Pool.h"

// The pools of one kind in the order of their creation, for the clearing passes. Pools live as long as the process.
class PoolList {
public:
    void Register(IPool& pool) { pools.push_back(&pool); }
    void ClearAllItemCache();
    // Waits a frame, then clears one pool a frame.
    Routine AsyncClearAllItemCache();
    // The items that are handed out.
    std::vector<IRecycleable*> ItemsOnShow() const;
    int ShowingCount() const { return static_cast<int>(ItemsOnShow().size()); }

private:
    std::vector<IPool*> pools;
};

// Lists the pools of plain objects.
class SimplePoolRoot : public Singleton<SimplePoolRoot>, public PoolList {};

// Lists the pools of scene objects. Returned objects rest under its node, and so survive scene changes.
class MonoPoolRoot : public MonoSingleton<MonoPoolRoot>, public PoolList {
public:
    static constexpr std::string_view kTypeName = "BaseFramework.MonoPoolRoot";
};
