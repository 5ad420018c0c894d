#pragma once

#include <algorithm>
#include <vector>

// The entry of a table's list for that round, counted from 1. The last entry serves all later rounds.
template <class T>
T ByRound(const std::vector<T>& entries, int round) {
    return entries.at(std::min<size_t>(round, entries.size()) - 1);
}
