#pragma once

#include <memory>

#include "ai/driver/AITick.h"
#include "framework/core/Singleton.h"

// Plays the upper side of a battle: the opponent of a duel, the partner in co-op.
class AIModule : public Singleton<AIModule> {
public:
    // Every round and wave calls it; only the first call of a battle counts.
    void StartAI();
    // Harmless when nothing runs.
    void EndAI();
    void PauseAI();
    void UnPauseAI();

    // The upper fighter for the id of the node that carries its tree, and the lower fighter for any other.
    Fighter& GetFighterById(int instanceId) const;

private:
    void ForEachTick(void (AITick::*operation)());

    bool isStart = false;
    std::unique_ptr<AITick> upAiTick;
    std::unique_ptr<AITick> downAiTick;
};
