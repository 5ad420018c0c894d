#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "app/config/GameConfig.h"
#include "app/enums/DiceEnum.h"
#include "baker/tables/TableSet.h"

// What the game's code takes for granted about its tables, subject by subject, and the phrases that the rules share.

void CheckDiceTables(TableSet& tables);
void CheckBattleTables(TableSet& tables);
void CheckGiftTables(TableSet& tables);
void CheckChestTables(TableSet& tables);
void CheckTaskTables(TableSet& tables);
void CheckShopTables(TableSet& tables);
void CheckOpponentTables(TableSet& tables);
void CheckNameBank(TableSet& tables);

inline constexpr int kPlayerLevelCount = 20;

// The dice that a new player owns.
inline constexpr std::array kStarterKinds = {DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT, DiceEnum::DICE_WIND,
                                             DiceEnum::DICE_ICE, DiceEnum::DICE_BROKEN};

template <class T>
bool IsOneOf(T value, std::initializer_list<T> options) {
    return std::ranges::find(options, value) != options.end();
}

inline bool IsCollectable(int kind) {
    return kind >= 0 && kind < GameConfig::DICENUM;
}

inline bool IsStarter(int kind) {
    return std::ranges::count(kStarterKinds, static_cast<DiceEnum>(kind)) > 0;
}

bool AreAllAbove(const auto& values, float floor) {
    return std::ranges::all_of(values, [floor](float value) { return value > floor; });
}

// Whether `weights` can draw one of `options`.
bool CanDraw(const auto& options, const auto& weights) {
    return options.size() == weights.size() && AreAllAbove(weights, -1) &&
           std::ranges::any_of(weights, [](int weight) { return weight > 0; });
}

template <class Row>
bool RequireRowCount(const Table<Row>& table, int count) {
    return table.Require(std::ssize(table) == count, fmt::format("there must be exactly {} rows", count));
}

// For a table that the game reads by position, and whose `field` only tells the designer which row is which.
template <class Row>
void RequireCounting(const Table<Row>& table, auto Row::*field, int first) {
    for (const Row& row : table) {
        const int expected = first + table.IndexOf(row);
        table.Require(row, static_cast<int>(row.*field) == expected, fmt::format("this must be row {}", expected));
    }
}

template <class Row>
void RequireRising(const Table<Row>& table, int Row::*field) {
    for (size_t i = 1; i < table.size(); ++i) {
        table.Require(table[i], table[i].*field > table[i - 1].*field, "the trophies must rise from row to row");
    }
}

// `taken` may already hold the ids of other tables that share them.
template <class Row>
void RequireUniqueIds(const Table<Row>& table, auto Row::*field, std::set<int>& taken) {
    for (const Row& row : table) {
        table.Require(row, taken.insert(row.*field).second, fmt::format("id {} is taken", int{row.*field}));
    }
}

template <class Row>
void RequireUniqueIds(const Table<Row>& table, auto Row::*field) {
    std::set<int> taken;
    RequireUniqueIds(table, field, taken);
}
