/*
 * Stores the pairs in one deque and finds a key by comparing entries from the front, so keys need
 * only == and a lookup slows as the map grows. Reading through at throws for an absent key, while
 * operator[] appends one.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>

// A small map that is walked in the order its keys were added. It reads like std::map, and adding a key leaves
// references to the other values valid.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> source) {
        // Going through operator[] makes a repeated key keep its first place and take its last
        // value: {a,1}, {b,2}, {a,3} is walked as a=3, b=2.
        for (const auto& [key, value] : source) (*this)[key] = value;
    }

    auto begin() { return entries.begin(); }
    auto begin() const { return entries.begin(); }
    auto end() { return entries.end(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("the key is not in the map");
        return found->second;
    }
    Value& operator[](const Key& key) {
        const auto found = find(key);
        // Growing a deque at its end moves no element, but it does invalidate iterators, so don't
        // add keys while walking the map.
        return found == end() ? entries.emplace_back(key, Value{}).second : found->second;
    }

private:
    std::deque<value_type> entries;
};
