/*
 * Parses a served table once, on construction, and hands out its rows as light views: a Row holds
 * pointers to the table and to one parsed row, and its cells come back as views, not copies. The
 * table must therefore outlive its rows and keep its address. Turning dice names into numbers is a
 * separate pass over raw text, which needs no parsed table.
 */
#include "baker/tables/OnlineTable.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "app/enums/DiceEnum.h"

OnlineTable::OnlineTable(const Source& source, std::string_view columns) : path(source.path) {
    constexpr int kColumnsLine = 2;
    // The free text's line break stays, so that the rows keep their line numbers.
    const size_t freeTextEnd = std::min(source.text.find('\n'), source.text.size());
    // Without a line break, find gives npos, on which substr would throw; the minimum makes the
    // remainder empty instead.
    content = SourceTable::Parse({path, source.text.substr(freeTextEnd)});
    if (fmt::to_string(fmt::join(content.columns, ",")) != columns) {
        throw BakeError(path, kColumnsLine, fmt::format("the columns must be {}", columns));
    }
    if (content.rows.empty()) throw BakeError(path, kColumnsLine, "there must be a row");
}

std::vector<OnlineTable::Row> OnlineTable::Rows() const {
    std::vector<Row> rows;
    rows.reserve(content.rows.size());
    for (const SourceTable::Row& row : content.rows) rows.emplace_back(*this, row);
    return rows;
}

std::string OnlineTable::WithDiceAsNumbers(std::string_view text) {
    std::string result;
    for (size_t start = 0; start < text.size();) {
        // Separators are copied as they stand, so in "DICE_FIRE|7" only the name changes. A DICE_
        // name that the enum lacks stays as text.
        const size_t end = std::min(text.find_first_of(",|\r\n", start), text.size());
        const std::string_view entry = text.substr(start, end - start);
        const auto kind = entry.starts_with("DICE_") ? ParseEnum<DiceEnum>(entry) : std::nullopt;
        result += kind ? std::to_string(ToInt(*kind)) : std::string(entry);
        result += text.substr(end, 1);
        start = end + 1;
    }
    return result;
}

void OnlineTable::Row::Require(bool holds, std::string_view rule) const {
    if (!holds) throw BakeError(table->path, row->line, rule);
}

std::string_view OnlineTable::Row::Cell(std::string_view column) const {
    const std::vector<std::string>& columns = table->content.columns;
    return row->cells.at(std::ranges::find(columns, column) - columns.begin());
}

std::vector<std::string_view> OnlineTable::Row::Entries(std::string_view column) const {
    std::vector<std::string_view> entries;
    // An empty cell splits into no entries, which the check below catches, while "3|" gives a
    // second, empty one.
    for (const auto entry : std::views::split(Cell(column), '|')) entries.emplace_back(entry.begin(), entry.end());
    Require(!entries.empty(), fmt::format("{} is empty", column));
    return entries;
}
