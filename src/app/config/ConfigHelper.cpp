#include "app/config/ConfigHelper.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "app/config/ResourceManager.h"
#include "engine/core/Console.h"
#include "engine/core/Lasting.h"
#include "framework/text/StringExtension.h"

namespace {

struct ConfigCache {
    std::map<std::string, ConfigHelper::detail::Entry> configDic;
    // All the rows ever handed out, by the bytes that they came from. A table that is unloaded and loaded again finds
    // its rows here, so they never dangle and never pile up.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const void>> rowsBySource;
};

}  // namespace

namespace ConfigHelper {

std::string detail::TableName(std::string_view typeName, std::string_view variant) {
    return StringExtension::Replace(typeName, "Bean", fmt::format("{}Bean", variant));
}

detail::Entry& detail::EntryOf(std::string_view typeName, std::string_view variant) {
    const std::string name = TableName(typeName, variant);
    return Lasting<ConfigCache>().configDic.try_emplace(name, Entry{name}).first->second;
}

void detail::LoadConfig(Entry& entry, Decoder decode) {
    try {
        entry.rows = ResourceManager::LoadTable(fmt::format("{}{}", kConfigPath, entry.name), [&](std::string bytes) {
            auto& rows = Lasting<ConfigCache>().rowsBySource[{entry.name, bytes}];
            if (!rows) rows = decode(std::move(bytes));
            return rows.get();
        });
        entry.isCached = true;
    } catch (const std::exception& error) {
        Console::Error(fmt::format("[ConfigHelper] LoadConfig<{0}>, {1}", entry.name, error.what()));
        throw std::out_of_range(error.what());
    }
}

void detail::ReportBadIndex(std::string_view typeName, int index, size_t count) {
    Console::Error(fmt::format("[ConfigHelper] GetConfig<{0}>, index:{1}, maxCount:{2}", typeName, index, count));
}

void UnloadAllConfig() {
    for (auto& [name, entry] : Lasting<ConfigCache>().configDic) entry.isCached = false;
}

}  // namespace ConfigHelper
