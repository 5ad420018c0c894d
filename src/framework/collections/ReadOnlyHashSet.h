#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <span>
#include <vector>

#include "framework/collections/ReadOnlyArray.h"

// A set that is built once and can be handed out without letting anyone change it. It keeps the order in which its
// elements came. The game's sets hold a few dice kinds or counts, for which a plain search is faster than hashing.
template <class T, class Equal = std::equal_to<T>>
class ReadOnlyHashSet {
public:
    ReadOnlyHashSet() = default;
    ReadOnlyHashSet(std::initializer_list<T> source) : ReadOnlyHashSet(source, Equal()) {}
    template <std::ranges::input_range Source>
    explicit ReadOnlyHashSet(const Source& source, Equal comparer = {}) : comparer(comparer) {
        std::vector<T> distinct;
        for (const auto& item : source) {
            if (!Holds(distinct, item)) distinct.push_back(item);
        }
        items = ReadOnlyArray<T>(distinct);
    }

    int Count() const { return items.Count(); }
    bool Contains(const T& item) const { return Holds(items, item); }
    void CopyTo(std::span<T> array) const { items.CopyTo(array); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool IsSubsetOf(const auto& other) const {
        return std::ranges::all_of(items, [&](const T& item) { return Holds(other, item); });
    }
    bool IsSupersetOf(const auto& other) const {
        return std::ranges::all_of(other, [this](const T& item) { return Contains(item); });
    }
    bool IsProperSubsetOf(const auto& other) const { return IsSubsetOf(other) && !IsSupersetOf(other); }
    bool IsProperSupersetOf(const auto& other) const { return IsSupersetOf(other) && !IsSubsetOf(other); }
    bool Overlaps(const auto& other) const {
        return std::ranges::any_of(other, [this](const T& item) { return Contains(item); });
    }

private:
    bool Holds(const auto& sequence, const T& item) const {
        return std::ranges::any_of(sequence, [&](const T& each) { return comparer(each, item); });
    }

    [[no_unique_address]] Equal comparer;
    ReadOnlyArray<T> items;
};
