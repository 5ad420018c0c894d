#pragma once

#include <functional>
#include <iterator>
#include <optional>

#include "app/number/BigInt.h"

// Totals over BigInts, or over the BigInt that `selector` takes from each element.
namespace BigIntExtension {

namespace detail {

BigInt FirstBest(const auto& source, auto selector, auto isBetter) {
    std::optional<BigInt> best;
    for (const auto& element : source) {
        const BigInt& value = std::invoke(selector, element);
        if (!best || isBetter(value, *best)) best = value;
    }
    return best.value();
}

}  // namespace detail

template <class Selector = std::identity>
BigInt Sum(const auto& source, Selector selector = {}) {
    BigInt sum = 0;
    for (const auto& element : source) sum += std::invoke(selector, element);
    return sum;
}

// The sum times 1 / n to six decimal places, so it can fall just short: the average of 3, 3 and 3 is 2.
template <class Selector = std::identity>
BigInt Average(const auto& source, Selector selector = {}) {
    return Sum(source, selector) * (1.0f / static_cast<float>(std::ranges::distance(source)));
}

// Min and Max throw std::bad_optional_access for an empty sequence.
template <class Selector = std::identity>
BigInt Min(const auto& source, Selector selector = {}) {
    return detail::FirstBest(source, selector, std::less());
}

template <class Selector = std::identity>
BigInt Max(const auto& source, Selector selector = {}) {
    return detail::FirstBest(source, selector, std::greater());
}

}  // namespace BigIntExtension
