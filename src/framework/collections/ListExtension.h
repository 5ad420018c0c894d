#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/Log.h"

// Random picks and other operations on anything with an index. They tolerate an empty list: it logs a warning and
// gives a default value.

template <class List>
concept IndexedList = std::ranges::random_access_range<List> && std::ranges::sized_range<List>;

template <class List>
using ItemOf = std::ranges::range_value_t<List>;

template <class Predicate, class List>
concept ItemPredicate = std::predicate<Predicate, ItemOf<List>>;

namespace list_detail {

inline bool WarnIf(bool isWrong, std::string_view message) {
    if (isWrong) Log::W("ListExtension", message);
    return isWrong;
}

int CountOf(const auto& list) {
    return static_cast<int>(std::ranges::size(list));
}

bool WarnIfEmpty(const auto& list) {
    return WarnIf(std::ranges::empty(list), "List is null");
}

}  // namespace list_detail

// Calls `action(index, item)`. Items that the action adds are visited too.
template <IndexedList List, std::invocable<int, std::ranges::range_reference_t<List>> Visit>
List& ForEach(List& list, Visit action) {
    list_detail::WarnIfEmpty(list);
    for (int index = 0; index < list_detail::CountOf(list); ++index) action(index, list[index]);
    return list;
}

// Calls `action(item)` or `action(index, item)` from the last item to the first, so the action may remove its item.
template <IndexedList List, class Visit>
List& ForEachReverse(List& list, Visit action) {
    list_detail::WarnIfEmpty(list);
    for (int index = list_detail::CountOf(list) - 1; index >= 0; --index) {
        if (index >= list_detail::CountOf(list)) continue;
        if constexpr (std::invocable<Visit&, int, std::ranges::range_reference_t<List>>) {
            action(index, list[index]);
        } else {
            action(list[index]);
        }
    }
    return list;
}

template <IndexedList List>
ItemOf<List> GetRandomItem(const List& list) {
    if (list_detail::WarnIfEmpty(list)) return {};
    return list[Random::Range(0, list_detail::CountOf(list))];
}

// Up to `count` different indices of matching items, in the order drawn.
template <IndexedList List, ItemPredicate<List> Predicate>
std::vector<int> GetRandomItemIndex(const List& list, int count, Predicate predicate) {
    const auto wanted = std::min<ptrdiff_t>(count, std::ranges::count_if(list, predicate));
    std::vector<int> indices;
    while (std::ssize(indices) < wanted) {
        const int index = Random::Range(0, list_detail::CountOf(list));
        if (std::ranges::find(indices, index) == indices.end() && predicate(list[index])) indices.push_back(index);
    }
    return indices;
}

template <IndexedList List>
std::vector<int> GetRandomItemIndex(const List& list, int count) {
    return GetRandomItemIndex(list, count, [](const auto&) { return true; });
}

template <IndexedList List, ItemPredicate<List> Predicate>
ItemOf<List> GetRandomItem(const List& list, Predicate predicate) {
    if (list_detail::WarnIfEmpty(list)) return {};
    const std::vector<int> drawn = GetRandomItemIndex(list, 1, predicate);
    if (list_detail::WarnIf(drawn.empty(), "List predicate count is null")) return {};
    return list[drawn.front()];
}

// Up to `count` items from different places.
template <IndexedList List>
std::vector<ItemOf<List>> GetRandomItem(const List& list, int count) {
    std::vector<ItemOf<List>> items;
    for (const int index : GetRandomItemIndex(list, count)) items.push_back(list[index]);
    return items;
}

template <IndexedList List>
ItemOf<List> RemoveFirst(List& list) {
    if (list_detail::WarnIf(list.empty(), "List is empty")) return {};
    ItemOf<List> first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <IndexedList List>
ItemOf<List> RemoveLast(List& list) {
    if (list_detail::WarnIf(list.empty(), "List is empty")) return {};
    ItemOf<List> last = std::move(list.back());
    list.pop_back();
    return last;
}

// Does nothing unless both places exist.
template <IndexedList List>
List& Swap(List& list, int x, int y) {
    if (std::min(x, y) >= 0 && std::max(x, y) < list_detail::CountOf(list)) {
        std::ranges::iter_swap(std::ranges::begin(list) + x, std::ranges::begin(list) + y);
    }
    return list;
}

// Swaps `count` random pairs; -1 means as many as there are items. This is not a fair shuffle: items tend to stay
// where they are.
template <IndexedList List>
void Shuffle(List& list, int count = -1) {
    const int size = list_detail::CountOf(list);
    if (size == 0) return;
    RandomGenerator generator(Random::Shared().Next());
    for (int left = count == -1 ? size : count; left > 0; --left) {
        const int x = generator.Range(0, size);
        Swap(list, x, generator.Range(0, size));
    }
}
