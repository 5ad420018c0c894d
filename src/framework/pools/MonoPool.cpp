/*
 * Keeps one MPool for each template name and routes returned objects to the right one. An item's
 * home is the MonoPoolBase, not the MPool, so ReturnToPool arrives at MonoPoolBase::Push, which
 * finds the sub-pool by the node's name. MPool adds to the general Pool how a copy is built, how
 * long it rests, and where it is parked meanwhile.
 */
#include "framework/pools/MonoPool.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "framework/pools/PoolRoots.h"

// The copies of one template.
class MonoPoolBase::MPool : public Pool {
public:
    MPool(MonoPoolBase& home, std::string_view name, Template build)
        : Pool(home, home.typeName), name(name), build(std::move(build)) {}

    const std::string name;

private:
    // The entry leaves `owned` empty because the scene owns the object; the identity is what later
    // tells whether it still exists. The template's root must carry a MonoRecycleItem.
    Entry Create() override {
        auto& item = Node::Stage().BuildChild(name, build).Require<MonoRecycleItem>();
        return {&item, item.GetIdentity()};
    }

    // An object returned at 10.00 with a freeze time of 0.05 can be reused from 10.05 on. A pop at
    // 10.03 builds a new copy instead.
    bool IsReadyForReuse(IRecycleable& recycled) const override {
        const auto& item = static_cast<MonoRecycleItem&>(recycled);
        return Time::Now() >= item.recycleTime + item.FreezeTime();
    }

    void OnItemRecycle(IRecycleable& recycled) override {
        auto& item = static_cast<MonoRecycleItem&>(recycled);
        item.recycleTime = Time::Now();
        // Off first: an object from a hidden screen would otherwise wake up on its way to the root.
        item.node.SetActive(false);
        item.node.SetParent(MonoPoolRoot::Instance().node);
    }

    Template build;
};

MonoPoolBase::MonoPoolBase(std::string_view typeName) : typeName(typeName) {
    // The root keeps a plain pointer to this pool, so the pool must stay at its address.
    MonoPoolRoot::Instance().Register(*this);
}

// Defined here because destroying `pools` needs the full MPool type, which the header only
// declares.
MonoPoolBase::~MonoPoolBase() = default;

void MonoPoolBase::AddSubPool(std::string_view name, std::string_view folder) {
    // A name already set up returns before the template lookup, so a wrong folder then goes
    // unnoticed.
    if (FindSubPool(name)) return;
    const std::string path = fmt::format("{}/{}", folder, name);
    const Template* build = Templates::Find(path);
    if (!build) throw std::invalid_argument(fmt::format("[{}] {} prefab is null", typeName, path));
    AddSubPool(name, *build);
}

void MonoPoolBase::AddSubPool(std::string_view name, Template build) {
    if (!FindSubPool(name)) pools.push_back(std::make_unique<MPool>(*this, name, std::move(build)));
}

Pool* MonoPoolBase::FindSubPool(std::string_view name) const {
    for (const auto& pool : pools) {
        if (pool->name == name) return pool.get();
    }
    return nullptr;
}

Pool* MonoPoolBase::ExpectSubPool(std::string_view name, std::string_view operation) const {
    Pool* pool = FindSubPool(name);
    if (!pool) Console::Error(UninitMessage(name, operation));
    return pool;
}

Pool& MonoPoolBase::RequireSubPool(std::string_view name, std::string_view operation) const {
    Pool* pool = ExpectSubPool(name, operation);
    if (!pool) throw NullReferenceError(UninitMessage(name, operation));
    return *pool;
}

std::string MonoPoolBase::UninitMessage(std::string_view name, std::string_view operation) const {
    return fmt::format("[MonoPool] [{}], {}, {}, this pool UnInit", operation, typeName, name);
}

bool MonoPoolBase::Push(IRecycleable* recycled) {
    auto* item = dynamic_cast<MonoRecycleItem*>(recycled);
    // Tested before the node is read, since a destroyed object has no usable name. A null item
    // also ends here, as the cast gives null for it.
    if (!item || item->isRecycled || item->IsDestroyed()) return false;
    // A node renamed to something without a sub-pool makes this throw.
    return RequireSubPool(item->node.name, "Push").Push(item);
}

void MonoPoolBase::DestroyAllItemCache() {
    for (const auto& pool : pools) pool->DestroyAllItemCache();
}

std::vector<IRecycleable*> MonoPoolBase::ItemsOnShow() const {
    std::vector<IRecycleable*> items;
    for (const auto& pool : pools) std::ranges::copy(pool->ItemsOnShow(), std::back_inserter(items));
    return items;
}
