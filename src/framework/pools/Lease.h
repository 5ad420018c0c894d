#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"

// A hold on a pooled item that may end by itself, such as an effect, a deferred task or an audio player. Unlike a Ref
// it goes empty when the item is recycled, so the holder can never touch the item's next life.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}
    Lease(T* item) {
        if (!item || item->isRecycled) return;
        link = item;
        life = item->RecycleCount();
    }
    Lease(T& item) : Lease(&item) {}

    T* Get() const { return link && link->RecycleCount() == life ? link.Get() : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef();
        return *link;
    }
    T* operator->() const { return &**this; }

    // Gives the item back if it is still held.
    void ReturnToPool() {
        if (T* item = std::exchange(*this, {}).Get()) item->ReturnToPool();
    }

private:
    Ref<T> link;
    uint32_t life = 0;
};
