#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/IConfigBean.h"
#include "app/serialize/SerializeUtil.h"

// The game's tuning tables, each loaded when it is first asked for. A variant is one of several tables of the same
// row class. Rows are shared, never change, and stay valid for the rest of the run, also after their table is unloaded.
namespace ConfigHelper {

inline constexpr std::string_view kConfigPath = "Config/Bean/";

namespace detail {

struct Entry {
    std::string name;
    bool isCached = false;
    // A std::vector of the row class.
    const void* rows = nullptr;
};

using Decoder = std::shared_ptr<const void> (*)(std::string bytes);

std::string TableName(std::string_view typeName, std::string_view variant);
Entry& EntryOf(std::string_view typeName, std::string_view variant);
void LoadConfig(Entry& entry, Decoder decode);
void ReportBadIndex(std::string_view typeName, int index, size_t count);

template <class T>
std::shared_ptr<const void> Decode(std::string bytes) {
    return std::make_shared<std::vector<T>>(SerializeUtil::Deserialize<std::vector<T>>(std::move(bytes)));
}

}  // namespace detail

template <IConfigBean T>
std::string GetTypeName(std::string_view variant = {}) {
    return detail::TableName(T::kTypeName, variant);
}

// Logs and throws std::out_of_range when the table cannot be loaded.
template <IConfigBean T>
std::span<const T> GetConfig(std::string_view variant = {}) {
    // Battles read the plain tables on every shot, so those are looked up by name only once.
    static detail::Entry& plain = detail::EntryOf(T::kTypeName, {});
    detail::Entry& entry = variant.empty() ? plain : detail::EntryOf(T::kTypeName, variant);
    if (!entry.isCached) detail::LoadConfig(entry, detail::Decode<T>);
    return *static_cast<const std::vector<T>*>(entry.rows);
}

// Logs and gives null when there is no such row.
template <IConfigBean T>
const T* GetConfig(int index, std::string_view variant = {}) {
    const std::span<const T> rows = GetConfig<T>(variant);
    if (index >= 0 && index < std::ssize(rows)) return &rows[index];
    detail::ReportBadIndex(T::kTypeName, index, rows.size());
    return nullptr;
}

template <IConfigBean T>
int GetConfigCount(std::string_view variant = {}) {
    return static_cast<int>(GetConfig<T>(variant).size());
}

// The next access reads the table's resource again.
template <IConfigBean T>
void UnloadConfig(std::string_view variant = {}) {
    detail::EntryOf(T::kTypeName, variant).isCached = false;
}

void UnloadAllConfig();

}  // namespace ConfigHelper

// Names a table for IGroupHelper, which belongs to the framework and knows nothing of ConfigHelper.
template <IConfigBean T>
struct ConfigTable {
    std::string_view variant;

    std::span<const T> Rows() const { return ConfigHelper::GetConfig<T>(variant); }
    void Unload() const { ConfigHelper::UnloadConfig<T>(variant); }
};
