/*
 * Wraps standard containers as pooled items, so that a list, dictionary, set or string builder can
 * be borrowed, filled and returned without allocating afresh each time. The shared base empties
 * the container on return and then passes the call on to the recycle protocol. Whoever borrows one
 * must copy out what it needs before returning it, as references and iterators into the container
 * do not outlive the return. ListRIList holds several borrowed lists and returns them together.
 */
#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/pools/SimpleRecycleItem.h"

// Short-lived collections that come from PoolHelper::PopSimple, and so keep their memory from one use to the next.
// Each owns a standard container, `value`, which is emptied when the item goes back to its pool.
template <class Container>
class CollectRecycleItem : public SimpleRecycleItem {
public:
    Container value;

    auto begin() const { return value.begin(); }
    auto end() const { return value.end(); }
    int Count() const { return static_cast<int>(value.size()); }
    void Clear() { value.clear(); }

    // The whole content must fit from `index` on, or nothing is copied. Three values go into an
    // array of five at index 2, but index 3 throws.
    void CopyTo(std::span<typename Container::value_type> array, int index) const {
        if (index < 0 || index + Count() > std::ssize(array)) throw std::out_of_range("index");
        std::ranges::copy(value, array.begin() + index);
    }

    void OnRecycle() override {
        // Emptied before the base runs its part, so recycle callbacks cannot read the old content.
        Clear();
        SimpleRecycleItem::OnRecycle();
    }
    void Dispose() override { Clear(); }
};

// A list with int indexes. Bad indexes throw std::out_of_range, a negative one included, since
// `at` sees it as a huge unsigned number.
template <class T>
class ListRI : public CollectRecycleItem<std::vector<T>> {
public:
    using CollectRecycleItem<std::vector<T>>::value;

    T& operator[](int index) { return value.at(index); }
    const T& operator[](int index) const { return value.at(index); }
    void Add(T item) { value.push_back(std::move(item)); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        const auto found = std::find(value.begin(), value.end(), item);
        return found == value.end() ? -1 : static_cast<int>(found - value.begin());
    }
    void Insert(int index, T item) {
        // An index equal to the count is allowed here and appends; RemoveAt refuses it, as no
        // element is there.
        if (index < 0 || index > this->Count()) throw std::out_of_range("index");
        value.insert(value.begin() + index, std::move(item));
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= this->Count()) throw std::out_of_range("index");
        value.erase(value.begin() + index);
    }
    // Takes out the first match only; later equal items stay. False means that nothing matched.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
};

// A few keys with their values, kept in the order they were added.
template <class Key, class Value>
class DictionaryRI : public CollectRecycleItem<std::vector<std::pair<Key, Value>>> {
public:
    using CollectRecycleItem<std::vector<std::pair<Key, Value>>>::value;

    // Null when the key is absent.
    const Value* TryGetValue(const Key& key) const {
        // A linear search, which suits the few keys expected. The pointer it leads to holds only
        // until a pair is added or removed.
        const auto found = std::ranges::find(value, key, kKeyOf);
        return found == value.end() ? nullptr : &found->second;
    }
    bool ContainsKey(const Key& key) const { return TryGetValue(key) != nullptr; }

    // Reading an absent key adds it with a default value; use TryGetValue to look without changing
    // anything. A later addition may move the pairs and leave this reference dangling.
    Value& operator[](const Key& key) {
        const auto found = std::ranges::find(value, key, kKeyOf);
        return found == value.end() ? value.emplace_back(key, Value{}).second : found->second;
    }
    void Add(Key key, Value item) {
        if (ContainsKey(key)) throw std::invalid_argument("the key is already in the dictionary");
        value.emplace_back(std::move(key), std::move(item));
    }
    bool Remove(const Key& key) {
        return std::erase_if(value, [&key](const auto& entry) { return entry.first == key; }) > 0;
    }

    // Keys and Values follow the same order, so equal positions belong to the same pair.
    std::vector<Key> Keys() const { return Column(kKeyOf); }
    std::vector<Value> Values() const { return Column(&std::pair<Key, Value>::second); }

private:
    // Serves both as the projection for searches and as the column that Keys copies.
    static constexpr auto kKeyOf = &std::pair<Key, Value>::first;

    template <class T>
    std::vector<T> Column(T std::pair<Key, Value>::*member) const {
        std::vector<T> column;
        for (const auto& entry : value) column.push_back(entry.*member);
        return column;
    }
};

// The set operations take any range of T.
template <class T>
class HashSetRI : public CollectRecycleItem<std::unordered_set<T>> {
public:
    using CollectRecycleItem<std::unordered_set<T>>::value;

    // False when the item was already present.
    bool Add(const T& item) { return value.insert(item).second; }
    template <std::ranges::input_range Items>
    requires std::convertible_to<std::ranges::range_value_t<Items>, T>
    void Add(const Items& items) { UnionWith(items); }
    bool Remove(const T& item) { return value.erase(item) > 0; }
    bool Contains(const T& item) const { return value.contains(item); }

    void UnionWith(const auto& other) { value.insert(std::begin(other), std::end(other)); }
    void ExceptWith(const auto& other) {
        // Walks a copy, so passing this very set does not erase from the range being iterated.
        for (const T& item : SetOf(other)) Remove(item);
    }
    void IntersectWith(const auto& other) {
        // The other range is turned into a set once, and each item is then a hash lookup, not a
        // scan.
        std::erase_if(value, [set = SetOf(other)](const T& item) { return !set.contains(item); });
    }
    // Duplicates must go first, or an item listed twice would be toggled back. {1, 2} with the
    // range 2, 2, 3 becomes {1, 3}: 2 is removed once and 3 is added.
    void SymmetricExceptWith(const auto& other) {
        for (const T& item : SetOf(other)) {
            if (!Remove(item)) Add(item);
        }
    }

    bool Overlaps(const auto& other) const { return SharedWith(other) > 0; }
    // For {1, 2} against 1, 2, 2, 3, two distinct items are shared. That equals this set's size,
    // so it is a subset; the other range has three distinct items, so it is no superset. An empty
    // set is a subset of anything.
    bool IsSubsetOf(const auto& other) const { return SharedWith(other) == value.size(); }
    bool IsSupersetOf(const auto& other) const { return SharedWith(other) == SetOf(other).size(); }
    bool SetEquals(const auto& other) const { return value == SetOf(other); }
    bool IsProperSubsetOf(const auto& other) const { return IsSubsetOf(other) && !SetEquals(other); }
    bool IsProperSupersetOf(const auto& other) const { return IsSupersetOf(other) && !SetEquals(other); }

private:
    static std::unordered_set<T> SetOf(const auto& items) { return {std::begin(items), std::end(items)}; }
    // Counts distinct shared items; repeats in the other range count once.
    size_t SharedWith(const auto& other) const {
        return std::ranges::count_if(SetOf(other), [this](const T& item) { return Contains(item); });
    }
};

class StringBuilderRI : public SimpleRecycleItem {
public:
    std::string sb;

    // Returns a copy, which stays valid after the builder has gone back to its pool.
    std::string ToString() const { return sb; }

    void OnRecycle() override {
        sb.clear();
        SimpleRecycleItem::OnRecycle();
    }
    void Dispose() override { sb.clear(); }
};

// A plain list of pooled lists, which it gives back when it is cleared.
template <class T>
class ListRIList {
public:
    // Only the address is kept, so the list must stay on loan until Clear returns it.
    void Add(ListRI<T>& list) { lists.push_back(&list); }
    int Count() const { return static_cast<int>(lists.size()); }
    ListRI<T>& operator[](int index) const { return *lists.at(index); }
    auto begin() const { return lists.begin(); }
    auto end() const { return lists.end(); }

    // The pointers are dropped right after the return, because the pool may hand the same lists to
    // someone else.
    void Clear() {
        for (ListRI<T>* list : lists) list->ReturnToPool();
        lists.clear();
    }

private:
    // Lists on show are never freed, so plain pointers are safe here.
    std::vector<ListRI<T>*> lists;
};
