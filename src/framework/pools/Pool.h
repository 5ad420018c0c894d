#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/pools/IRecycleable.h"

// What an item and a clearing pass need of a pool.
class IPool {
public:
    virtual ~IPool() = default;

    // False when the item is missing or has been returned already.
    virtual bool Push(IRecycleable* item) = 0;
    // Destroys the items that rest in the pool; those on show are left alone.
    virtual void DestroyAllItemCache() = 0;
    virtual std::vector<IRecycleable*> ItemsOnShow() const = 0;

    int ShowingCount() const { return static_cast<int>(ItemsOnShow().size()); }
};

// The workings of every pool: a queue of returned items, reused oldest first, and the set of items on show. It has no
// size limit, and shrinks only in a clearing pass. SimplePool and MonoPool are its typed fronts.
class Pool : public IPool {
public:
    IRecycleable& PopItem();
    bool Push(IRecycleable* item) override;
    void DestroyAllItemCache() override;
    // Leaves at least `count` items resting in the pool.
    void PrepareItems(int count);

    std::vector<IRecycleable*> ItemsOnShow() const override { return ShowingItems<IRecycleable>(); }
    int CachedCount() const { return static_cast<int>(cache.size()); }

    template <class T>
    std::vector<T*> ShowingItems() const {
        std::vector<T*> items;
        for (const Entry& entry : onShowSet) {
            if (entry.identity.IsAlive()) items.push_back(static_cast<T*>(entry.item));
        }
        return items;
    }

protected:
    // A plain object is owned by its entry; a scene object by the scene, which may destroy it at any time.
    struct Entry {
        IRecycleable* item = nullptr;
        Object::Identity identity;
        std::unique_ptr<IRecycleable> owned;
    };

    // `home` is the pool that the items return themselves to.
    Pool(IPool& home, std::string typeName) : home(home), typeName(std::move(typeName)) {}

    virtual Entry Create() = 0;
    virtual bool IsReadyForReuse(IRecycleable&) const { return true; }
    virtual void OnItemRecycle(IRecycleable&) {}

private:
    Entry PopFromCache();
    Entry TakeFromShow(size_t index);

    IPool& home;
    std::string typeName;
    std::deque<Entry> cache;
    std::vector<Entry> onShowSet;
};
