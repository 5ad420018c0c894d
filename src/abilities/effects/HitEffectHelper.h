#pragma once

#include "abilities/effects/ExpressionModule.h"
#include "battle/lane/VirusGo.h"

// Shows hits on viruses, and keeps those of one kind from piling up on one virus. Each function gives null when it has
// shown nothing, as for a virus that has left.
namespace HitEffectHelper {

inline constexpr float MIN_INTERVAL = 0.15f;

// Books a hit of that kind now, unless the last one is less than `interval` ago; 0 or less means MIN_INTERVAL.
bool Admit(const IPool& kind, const VirusGo& virusGo, float interval);
void ClearRecord();

template <class T>
T* Show(VirusGo* virusGo) {
    if (!virusGo || virusGo->isRecycled) return nullptr;
    return &ExpressionModule::ShowAt<T>(*virusGo->effectNode, virusGo->node.WorldPosition());
}

template <class T>
T* ShowCheckInterval(VirusGo* virusGo, Node& parent, Vec2 worldPos, float interval = MIN_INTERVAL) {
    if (!virusGo || virusGo->isRecycled || !Admit(MonoPool<T>::Instance(), *virusGo, interval)) return nullptr;
    return &ExpressionModule::ShowAt<T>(parent, worldPos);
}

template <class T>
T* ShowCheckInterval(VirusGo* virusGo, float interval = MIN_INTERVAL) {
    if (!virusGo) return nullptr;
    return ShowCheckInterval<T>(virusGo, *virusGo->effectNode, virusGo->node.WorldPosition(), interval);
}

}  // namespace HitEffectHelper
