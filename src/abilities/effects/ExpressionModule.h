#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "abilities/effects/ExpressionEffect.h"
#include "framework/pools/MonoPool.h"

// Hands out the effects. Each class has a pool of its own, and a template in the folder that the tag in its name picks.
//
//     ExpressionModule::ShowAt<Effect_IV_Death>(layer, virus.node.WorldPosition());
//     Lease<ExpressionEffect> aura = ExpressionModule::ShowOn<Effect_BD_Hell>(*die.effectNode);
namespace ExpressionModule {

inline constexpr std::string_view INSTANT_VIRUS_PATH = "PoolPrototype/Expression/InstantEffect/Virus";
inline constexpr std::string_view INSTANT_DICE_PATH = "PoolPrototype/Expression/InstantEffect/Dice";
inline constexpr std::string_view INSTANT_OTHER_PATH = "PoolPrototype/Expression/InstantEffect/Other";
inline constexpr std::string_view PLACE_PATH = "PoolPrototype/Expression/PlaceEffect";
inline constexpr std::string_view BUFF_VIRUS_PATH = "PoolPrototype/Expression/BuffEffect/Virus";
inline constexpr std::string_view BUFF_DICE_PATH = "PoolPrototype/Expression/BuffEffect/Dice";
inline constexpr std::string_view BOSS_PATH = "PoolPrototype/Expression/Boss";
inline constexpr std::string_view MORPH_PATH = "PoolPrototype/Expression/Morph";
inline constexpr std::string_view UI_PATH = "PoolPrototype/Expression/UI";

// The folders of effects whose names carry no tag.
std::map<std::string, std::string, std::less<>>& OtherPrefabPathDic();
// Throws for a name that has neither a tag nor an entry.
std::string_view GetPrefabPath(std::string_view typeName);

template <std::derived_from<ExpressionEffect> T>
MonoPool<T>& GetPool() {
    auto& pool = MonoPool<T>::Instance();
    return pool.IsInited() ? pool : pool.Init(GetPrefabPath(T::kTypeName));
}

// The caller shows it, with ShowInWorldPos, ShowInLocalPos or the effect's own Show.
template <class T>
T& PopEffect() {
    return GetPool<T>().Pop();
}

template <class T>
void PrepareEffect(int count) {
    GetPool<T>().Prepare(count);
}

// Pops an effect and shows it in the middle of `parent`, or at a point of the world.
template <class T>
T& ShowOn(Node& parent) {
    T& effect = PopEffect<T>();
    effect.ShowInLocalPos(parent);
    return effect;
}
template <class T>
T& ShowAt(Node& parent, Vec2 worldPos) {
    T& effect = PopEffect<T>();
    effect.ShowInWorldPos(parent, worldPos);
    return effect;
}

}  // namespace ExpressionModule
