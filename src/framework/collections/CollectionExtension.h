#pragma once

#include <concepts>
#include <ranges>
#include <string>

#include <fmt/core.h>

#include "framework/core/Log.h"

// Operations on any collection, text or dictionary.

template <class Map>
concept Dictionary = requires {
    typename Map::mapped_type;
};

// Takes a collection or a text, or a pointer or optional that may hold one.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    if constexpr (std::ranges::range<Collection>) {
        return std::ranges::empty(collection);
    } else {
        return !collection || std::ranges::empty(*collection);
    }
}

bool IsNotNullAndEmpty(const auto& collection) {
    return !IsNullOrEmpty(collection);
}

// Calls `action(element)`.
template <std::ranges::range Sequence, std::invocable<std::ranges::range_reference_t<Sequence>> Visit>
Sequence& ForEach(Sequence& sequence, Visit action) {
    for (auto&& element : sequence) action(element);
    return sequence;
}

// Calls `action(key, value)`.
template <Dictionary Map, std::invocable<const typename Map::key_type&, typename Map::mapped_type&> Visit>
Map& ForEach(Map& dictionary, Visit action) {
    for (auto& [key, value] : dictionary) action(key, value);
    return dictionary;
}

// A key that both have keeps the target's value unless `isOverride`.
template <Dictionary Map>
Map& AddRange(Map& target, const Dictionary auto& sourceDic, bool isOverride = false) {
    if (sourceDic.empty()) Log::W("DictionaryExtension", "Dictionary is null");
    for (const auto& [key, value] : sourceDic) {
        if (isOverride || !target.contains(key)) target[key] = value;
    }
    return target;
}

// As "{[a, 1],[b, 2]}".
std::string ToCustomString(const Dictionary auto& dictionary) {
    std::string pairs;
    for (const auto& [key, value] : dictionary)
        pairs += fmt::format("{}[{}, {}]", pairs.empty() ? "" : ",", key, value);
    return '{' + pairs + '}';
}
