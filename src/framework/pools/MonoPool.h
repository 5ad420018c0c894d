#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/scene/Templates.h"
#include "framework/pools/MonoRecycleItem.h"
#include "framework/pools/Pool.h"

// The scene objects of one component type, whatever it is: one sub-pool for each template.
class MonoPoolBase : public IPool {
public:
    ~MonoPoolBase() override;

    bool Push(IRecycleable* item) override;
    void DestroyAllItemCache() override;
    std::vector<IRecycleable*> ItemsOnShow() const override;

protected:
    explicit MonoPoolBase(std::string_view typeName);

    void AddSubPool(std::string_view name, std::string_view folder);
    void AddSubPool(std::string_view name, Template build);
    Pool* FindSubPool(std::string_view name) const;
    // For a name that was never set up, both write an error line; the first then gives null and the second throws.
    Pool* ExpectSubPool(std::string_view name, std::string_view operation) const;
    Pool& RequireSubPool(std::string_view name, std::string_view operation) const;

private:
    class MPool;

    std::string UninitMessage(std::string_view name, std::string_view operation) const;

    std::string typeName;
    std::vector<std::unique_ptr<MPool>> pools;
};

// The pool of the component T, which sits on the root of each of its templates. A sub-pool is named after its template;
// without a name, that is T::kTypeName.
template <std::derived_from<MonoRecycleItem> T>
class MonoPool : public MonoPoolBase {
public:
    MonoPool() : MonoPoolBase(T::kTypeName) {}

    static MonoPool& Instance() { return Lasting<MonoPool>(); }

    bool IsInited(std::string_view name = T::kTypeName) const { return FindSubPool(name) != nullptr; }

    // Sets up the sub-pool for the template `path`/`name`, or for a template given directly. The first one stays.
    MonoPool& Init(std::string_view path) { return Init(T::kTypeName, path); }
    MonoPool& Init(std::string_view name, std::string_view path) {
        AddSubPool(name, path);
        return *this;
    }
    MonoPool& Init(std::string_view name, Template build) {
        AddSubPool(name, std::move(build));
        return *this;
    }

    MonoPool& Prepare(int count) { return Prepare(T::kTypeName, count); }
    MonoPool& Prepare(std::string_view name, int count) {
        if (Pool* pool = ExpectSubPool(name, "Prepare")) pool->PrepareItems(count);
        return *this;
    }

    // The caller parents, places and activates the object: a reused one comes switched off, a new one as it was built.
    T& Pop(std::string_view name = T::kTypeName) { return static_cast<T&>(RequireSubPool(name, "Pop").PopItem()); }

    std::vector<T*> GetShowingItems(std::string_view name = T::kTypeName) const {
        const Pool* pool = ExpectSubPool(name, "GetShowingItems");
        return pool ? pool->ShowingItems<T>() : std::vector<T*>{};
    }
};
