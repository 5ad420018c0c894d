#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

// Picks a band from a table whose rows are banded by a threshold, such as the tasks for players up to level 5.
namespace IGroupHelper {

template <class Key, class Row>
struct Group {
    Key key{};
    // Copies, in the table's order.
    std::vector<Row> rows;
};

// The group with the smallest key that satisfies `predicate`, or else the one with the largest key. Nothing when there
// are no rows.
template <std::ranges::input_range Rows, class Selector, class Row = std::ranges::range_value_t<Rows>,
          class Key = std::remove_cvref_t<std::invoke_result_t<Selector&, const Row&>>>
std::optional<Group<Key, Row>> SortedAndGetGroup(const Rows& configs, Selector keySelector, auto predicate) {
    std::map<Key, std::vector<Row>> groups;
    for (const Row& row : configs) groups[std::invoke(keySelector, row)].push_back(row);
    if (groups.empty()) return std::nullopt;

    auto chosen = std::ranges::find_if(groups, [&](const auto& group) { return predicate(group.first); });
    if (chosen == groups.end()) --chosen;
    return Group<Key, Row>{chosen->first, std::move(chosen->second)};
}

// The same for a table that is unloaded afterwards. The game names one as `ConfigTable<TaskCellBean>{"Daily"}`.
auto SortedAndGetConfigGroup(const auto& table, auto keySelector, auto predicate) {
    auto group = SortedAndGetGroup(table.Rows(), keySelector, predicate);
    table.Unload();
    return group;
}

// Negative, zero or positive, by the groups' keys.
template <class Key, class Row>
int IGroupCompare(const Group<Key, Row>& a, const Group<Key, Row>& b) {
    return (b.key < a.key) - (a.key < b.key);
}

}  // namespace IGroupHelper
