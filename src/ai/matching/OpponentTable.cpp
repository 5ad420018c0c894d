/*
 * Builds the addresses of a table's copies, has them fetched or applied, and turns the text into
 * data rows and typed cells. A table without a usable copy or without its header ends in an
 * OpponentTableError.
 */
#include "ai/matching/OpponentTable.h"

#include <fmt/core.h>

#include "app/online/OnlineConfigHelper.h"

void OpponentTable::Fetch(Action<const std::string&> setter) const {
    const std::string url = fmt::format("{}{}{}.csv", OnlineConfigHelper::S3Url(), hostFolder, name);
    OnlineConfigHelper::FetchConfig(ResourcePath(), cacheKey, url, std::move(setter));
}

void OpponentTable::Apply(const Action<const std::string&>& setter) const {
    if (!OnlineConfigHelper::ApplyLocalConfig(ResourcePath(), cacheKey, setter, true)) {
        throw OpponentTableError(fmt::format("there is no usable copy of {}", name));
    }
}

CsvUtil::Rows OpponentTable::DataRows(const std::string& text, size_t minCells) {
    constexpr int kHeaderRows = 2;
    auto rows = CsvUtil::LoadCsv(text);
    // The erase below needs both header lines. A table of just those two passes and gives no rows.
    if (!rows || std::ssize(*rows) < kHeaderRows) throw OpponentTableError("the table has no header");
    rows->erase(rows->begin(), rows->begin() + kHeaderRows);
    // Shorter rows are dropped without an error; with a minimum of 0 none are.
    std::erase_if(*rows, [minCells](const CsvUtil::Row& row) { return row.size() < minCells; });
    // Without the move the rows would be copied, since they live inside the optional.
    return std::move(*rows);
}

std::vector<uint8_t> OpponentTable::BytesIn(std::string_view cell) {
    std::vector<uint8_t> bytes;
    for (const std::string& value : StringExtension::Split(cell, "|")) bytes.push_back(NumberIn<uint8_t>(value));
    return bytes;
}

std::vector<DiceEnum> OpponentTable::KindsIn(std::string_view cell) {
    std::vector<DiceEnum> kinds;
    // The cast takes any byte, so callers must check that it is a real kind.
    for (const uint8_t number : BytesIn(cell)) kinds.push_back(static_cast<DiceEnum>(number));
    return kinds;
}
