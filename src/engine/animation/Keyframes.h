#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// A value that changes over a span of time, which runs from 0 to 1. Before the first key and after the last it stands
// still; two keys at one time are a jump.
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        T value;
        // How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    // At least one key, in the order of time.
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.at(0).value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return Between(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

private:
    static T Between(T from, T to, float share) {
        if constexpr (std::same_as<T, bool>) {
            return from;
        } else if constexpr (std::same_as<T, Color>) {
            return Color::Lerp(from, to, share);
        } else {
            return from + (to - from) * share;
        }
    }

    std::vector<Key> keys;
};
