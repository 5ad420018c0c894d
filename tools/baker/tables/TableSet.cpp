/*
 * Turns whatever is wrong with a table into one list of messages. The reader tells of bad cells by
 * logging, so the set listens to the console, and ReportLogged brackets the reading of one row to
 * tie the logged lines to it. OpenSheet checks the sheet's shape before any row is read.
 */
#include "baker/tables/TableSet.h"

#include <algorithm>

#include <fmt/format.h>

#include "baker/core/Source.h"
#include "engine/core/Console.h"

TableSet::TableSet(std::filesystem::path folder, Known known) : folder(std::move(folder)), known(std::move(known)) {
    // The listener captures this, so the set must keep its address while it listens.
    Console::AddListener({this, [this](Console::Severity, std::string_view line) {
                              if (!line.starts_with("--------")) logged.emplace_back(line);
                          }});
}

void TableSet::Report(std::string_view table, int line, std::string_view problem) {
    // The BakeError is made for its wording and not thrown. Rules may read a table twice and find
    // its problems twice, so repeats are dropped.
    const std::string message = BakeError(FileOf(table), line, problem).what();
    if (std::ranges::find(problems, message) == problems.end()) problems.push_back(message);
}

// Call this after the rules: Read fills baked, and until then each file would count as unread.
void TableSet::ReportUnreadFiles() {
    for (const auto& file : FindSources(folder, ".csv")) {
        const std::string table = file.lexically_relative(folder).replace_extension();
        if (!baked.contains(table)) Report(table, 1, "no rule reads this table");
    }
}

std::filesystem::path TableSet::FileOf(std::string_view table) const {
    return folder / fmt::format("{}.csv", table);
}

CsvSerializer::Sheet TableSet::OpenSheet(std::string_view table, const std::vector<std::string_view>& fieldNames) {
    constexpr int kFieldNamesLine = 2;
    CsvSerializer::Sheet sheet = CsvSerializer::ToSheet(Source::Read(FileOf(table)).text);
    for (const std::string_view name : fieldNames) {
        if (std::ranges::count(sheet.fieldNames, name) != 1) {
            Report(table, kFieldNamesLine, fmt::format("there must be one column {}", name));
        }
    }
    // The reader ignores further cells, which would hide a comma that was meant to be part of a text. A column of
    // notes has no name, so it is the types that count the columns.
    for (const CsvSerializer::Line& line : sheet.rows) {
        // With 5 type names, the cells from index 4 on must be empty. The minimum keeps the span
        // of a shorter row in range.
        const auto surplus = std::span(line.cells).subspan(std::min(sheet.typeNames.size() - 1, line.cells.size()));
        if (!std::ranges::all_of(surplus, &std::string::empty)) {
            Report(table, line.number + 1, "there are more cells than columns");
        }
    }
    return sheet;
}

void TableSet::ReportLogged(std::string_view table, int line, const std::function<void()>& read) {
    // Lines logged before this read must not be blamed on this row.
    logged.clear();
    read();
    if (!logged.empty()) Report(table, line, fmt::format("{}", fmt::join(logged, "; ")));
}
