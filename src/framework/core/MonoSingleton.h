#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Singleton.h"

// The one component of type T. The first read finds an active one in the scene, or makes one on a new node named
// T::kTypeName. A second one that comes to life destroys its own node.
template <class T>
class MonoSingleton : public Component, public ISingleton {
public:
    static T& Instance() {
        if (!instance) instance = Node::Stage().GetInChildren<T>();
        if (instance) return *instance;
        if (const CreationGuard guard{lock}) Node::Stage().AddChild(std::string(T::kTypeName)).template Add<T>();
        return *instance;
    }

    // Whether the node survives scene changes.
    virtual bool IsDontDestory() const { return true; }

    void OnCreated() override {
        if (instance && instance != this) return node.Destroy();
        instance = static_cast<T*>(this);
        if (IsDontDestory()) node.KeepAcrossScenes();
        OnInit();
    }

    void OnDestroyed() override {
        if (instance == this) instance = nullptr;
    }

    void Dispose() override {
        if (instance != this) return;
        instance = nullptr;
        // Switched off so that a read in the rest of this frame does not find it again.
        node.SetActive(false);
        node.Destroy();
    }

private:
    MonoSingleton() = default;
    friend T;

    static inline Ref<T> instance;
    static inline std::atomic<bool> lock = false;
};
