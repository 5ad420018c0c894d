#pragma once

#include <ranges>
#include <vector>

#include "framework/core/Log.h"

// Copies of arrays, and walks over two-dimensional ones, which are arrays of rows.
namespace ArrayExtension {

// Calls `action(row, column, element)`, row by row.
void ForEach(auto& grid, auto action) {
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int column = 0; column < std::ssize(grid[row]); ++column) action(row, column, grid[row][column]);
    }
}

// For rows of two elements: calls `action(first, second)` or `action(row, first, second)`.
void ForEachPair(auto& pairs, auto action) {
    for (int row = 0; row < std::ssize(pairs); ++row) {
        if constexpr (requires { action(pairs[row][0], pairs[row][1]); }) {
            action(pairs[row][0], pairs[row][1]);
        } else {
            action(row, pairs[row][0], pairs[row][1]);
        }
    }
}

auto Copy(const std::ranges::range auto& array) {
    return std::vector(std::ranges::begin(array), std::ranges::end(array));
}

// A range that is not inside the array logs a warning and gives the whole array.
auto SubArray(const std::ranges::random_access_range auto& array, int sourceIndex, int length) {
    const auto size = std::ranges::ssize(array);
    if (sourceIndex < 0 || sourceIndex >= size || length < 0 || length > size - sourceIndex) {
        Log::W("ArrayExtension", "SubArray Error");
        return Copy(array);
    }
    const auto first = std::ranges::begin(array) + sourceIndex;
    return std::vector(first, first + length);
}

auto SubArray(const std::ranges::random_access_range auto& array, int length) {
    return SubArray(array, 0, length);
}

}  // namespace ArrayExtension
