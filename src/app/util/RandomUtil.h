#pragma once

#include <numeric>
#include <ranges>

#include "engine/core/Random.h"

// Weighted draws, for lists of any kind of integer.
namespace RandomUtil {

int Sum(const std::ranges::range auto& values) {
    return std::accumulate(std::ranges::begin(values), std::ranges::end(values), 0);
}

// An index, as likely as its weight. The last one when all weights are 0, and -1 when there are none.
int GetRandomIndexByProbs(const std::ranges::sized_range auto& probs) {
    const int count = static_cast<int>(std::ranges::size(probs));
    if (count == 1) return 0;

    int left = Random::Range(0, Sum(probs));
    int index = 0;
    for (const int weight : probs) {
        left -= weight;
        if (left < 0) return index;
        ++index;
    }
    return count - 1;
}

}  // namespace RandomUtil
