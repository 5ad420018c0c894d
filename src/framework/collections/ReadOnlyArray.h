#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

// Whatever can be asked if it holds an item.
template <class Collection, class T>
concept IContainsable = requires(const Collection& collection, const T& item) {
    { collection.Contains(item) } -> std::same_as<bool>;
};

// A copy of a sequence that can be handed out without letting anyone change it.
template <class T>
class ReadOnlyArray {
public:
    ReadOnlyArray() = default;
    ReadOnlyArray(std::initializer_list<T> source) : array(source) {}
    template <std::ranges::input_range Source>
    explicit ReadOnlyArray(const Source& source) : array(std::ranges::begin(source), std::ranges::end(source)) {}

    int Length() const { return static_cast<int>(array.size()); }
    int Count() const { return Length(); }
    const T& operator[](int index) const { return array.at(index); }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    // -1 when there is none.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(array, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void CopyTo(std::span<T> target) const {
        if (target.size() < array.size()) throw std::out_of_range("the target array is too short");
        std::ranges::copy(array, target.begin());
    }

private:
    std::vector<T> array;
};
