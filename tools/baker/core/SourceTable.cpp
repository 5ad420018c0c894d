/*
 * Splits a CSV text into rows of cells in one pass over its characters, then takes the first row
 * off as the column names and checks the width of the others against it. Each row carries the line
 * on which it began, so a mistake found later can still be located.
 */
#include "baker/core/SourceTable.h"

#include <fmt/core.h>

namespace {

std::vector<SourceTable::Row> SplitRows(const Source& source) {
    const std::string& text = source.text;
    // Starts with one row of one empty cell, so that cells.back() below has something to append
    // to.
    std::vector<SourceTable::Row> rows{{1, {""}}};
    int line = 1;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        auto& cells = rows.back().cells;
        const char letter = text[i];
        if (letter == '\n') ++line;
        if (quoted) {
            if (letter != '"') {
                cells.back() += letter;
            } else if (text[i + 1] == '"') {
                // Two quotes inside a quoted cell give one. After the last character, text[i + 1]
                // reads the string's terminating null, which ends the quote.
                cells.back() += text[++i];
            } else {
                quoted = false;
            }
        } else if (letter == '"' && cells.back().empty()) {
            // Only a quote at the start of a cell opens quoting; further on, as in 5" wide, it is
            // an ordinary letter.
            quoted = true;
        } else if (letter == ',') {
            cells.emplace_back();
        } else if (letter == '\n') {
            rows.push_back({line, {""}});
        } else if (letter != '\r') {
            cells.back() += letter;
        }
    }
    if (quoted) throw BakeError(source.path, rows.back().line, "a quote is not closed");
    // This also removes the empty row that a newline at the end of the text leaves.
    std::erase_if(rows, [](const auto& row) { return row.cells.size() == 1 && row.cells[0].empty(); });
    return rows;
}

}  // namespace

SourceTable SourceTable::Parse(const Source& source) {
    SourceTable table{.rows = SplitRows(source)};
    if (table.rows.empty()) throw BakeError(source.path, 1, "the row of column names is missing");
    table.columns = std::move(table.rows.front().cells);
    table.rows.erase(table.rows.begin());
    for (const Row& row : table.rows) {
        if (row.cells.size() == table.columns.size()) continue;
        throw BakeError(source.path, row.line,
                        fmt::format("{} cells for {} columns", row.cells.size(), table.columns.size()));
    }
    return table;
}
