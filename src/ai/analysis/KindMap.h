#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "engine/core/EnumNames.h"

// A value for each of a few dice kinds, in the order in which the kinds came: deck order breaks the computer player's
// ties. Looking a kind up never adds it.
template <class Value>
class KindMap {
public:
    // Null for a kind that has no value.
    const Value* Find(DiceEnum kind) const {
        const auto found = std::ranges::find(entries, kind, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(DiceEnum kind) { return const_cast<Value*>(std::as_const(*this).Find(kind)); }
    bool Contains(DiceEnum kind) const { return Find(kind); }

    // Throws std::out_of_range for a kind that has no value.
    const Value& At(DiceEnum kind) const {
        if (const Value* value = Find(kind)) return *value;
        throw std::out_of_range(EnumName(kind) + " is not in the deck");
    }
    Value& At(DiceEnum kind) { return const_cast<Value&>(std::as_const(*this).At(kind)); }

    Value& FindOrAdd(DiceEnum kind) {
        Value* value = Find(kind);
        return value ? *value : entries.emplace_back(kind, Value{}).second;
    }
    void Clear() { entries.clear(); }

    auto Kinds() const { return std::views::keys(entries); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using Entry = std::pair<DiceEnum, Value>;

    std::vector<Entry> entries;
};
