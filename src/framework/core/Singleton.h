#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

class ISingleton {
public:
    virtual ~ISingleton() = default;

    // Runs once, right after creation; the instance can already be read.
    virtual void OnInit() {}
    virtual void Dispose() = 0;
};

// Takes a creation flag for as long as it lives. Whoever finds the flag taken does not wait.
class CreationGuard {
public:
    explicit CreationGuard(std::atomic<bool>& lock) : lock(lock), taken(!lock.exchange(true)) {}
    CreationGuard(const CreationGuard&) = delete;
    ~CreationGuard() {
        if (taken) lock = false;
    }

    explicit operator bool() const { return taken; }

private:
    std::atomic<bool>& lock;
    bool taken;
};

// The base of the game's modules: the one process-wide T, created by the first read.
template <class T>
class Singleton : public Object, public ISingleton {
public:
    static T& Instance() {
        if (!TryInstance()) ThrowEmptyRef();
        return *instance;
    }

    // Null while T's own constructor runs.
    static T* TryInstance() {
        if (instance) return instance;
        if (const CreationGuard guard{lock}) {
            instance = std::make_unique<T>().release();
            static_cast<ISingleton*>(instance)->OnInit();
        }
        return instance;
    }

    // Forgets this instance; the next read creates another.
    void Dispose() override {
        if (instance == this) DropAtFrameEnd(std::shared_ptr<T>(std::exchange(instance, nullptr)));
    }

private:
    Singleton() = default;
    friend T;

    // Owned, but deliberately never freed at exit.
    static inline T* instance = nullptr;
    static inline std::atomic<bool> lock = false;
};
