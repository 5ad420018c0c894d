#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Lasting.h"
#include "framework/pools/Pool.h"
#include "framework/pools/SimpleRecycleItem.h"

// A pool of plain objects, whatever their type. It owns its items.
class SimplePoolBase : public Pool {
public:
    using Creator = std::function<std::unique_ptr<SimpleRecycleItem>()>;

protected:
    SimplePoolBase();
    Entry Create() override;

    Creator creator;
};

// The pool of the plain class T.
template <std::derived_from<SimpleRecycleItem> T>
class SimplePool : public SimplePoolBase {
public:
    static SimplePool& Instance() { return Lasting<SimplePool>(); }

    // The first creator that a pool is given stays.
    SimplePool& Init(Creator createFunc) {
        if (!creator) creator = std::move(createFunc);
        return *this;
    }
    SimplePool& Init() {
        if constexpr (std::default_initializable<T>) {
            if (!creator) creator = []() -> std::unique_ptr<SimpleRecycleItem> { return std::make_unique<T>(); };
        }
        return *this;
    }
    SimplePool& Prepare(int count) {
        Init().PrepareItems(count);
        return *this;
    }

    T& Pop() { return static_cast<T&>(Init().PopItem()); }
    std::vector<T*> GetShowingItems() const { return ShowingItems<T>(); }
};
