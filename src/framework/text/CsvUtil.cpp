/*
 * Splits comma- or tab-separated text into rows of fields, and can turn rows into columns. Both
 * loaders share SplitRows and differ in the function that splits a line. The comma parser eats its
 * way along a view of the line: TakeField removes a field from the front, and SplitLine removes
 * the comma after it.
 */
#include "framework/text/CsvUtil.h"

#include <algorithm>

#include "framework/text/StringExtension.h"

namespace {

std::optional<CsvUtil::Rows> SplitRows(std::string_view text, CsvUtil::Row (*splitLine)(std::string_view)) {
    CsvUtil::Rows rows;
    for (const std::string& line : StringExtension::Lines(text)) {
        if (!line.empty()) rows.push_back(splitLine(line));
    }
    if (rows.empty()) return std::nullopt;
    return rows;
}

// Takes a well-formed quoted field off the line, up to the comma that ends it.
std::optional<std::string_view> TakeQuotedField(std::string_view& line) {
    // For "a""b",c the search meets the doubled quote at 2, skips it and closes at 5, which gives
    // a""b and leaves ,c on the line.
    if (!line.starts_with('"')) return std::nullopt;
    size_t close = line.find('"', 1);
    while (close != line.npos && line.substr(close).starts_with("\"\"")) close = line.find('"', close + 2);
    if (close == line.npos) return std::nullopt;

    const std::string_view rest = StringExtension::TrimStart(line.substr(close + 1));
    // Text after the closing quote makes the field malformed. The line is still untouched here, so
    // TakeField can read it again as a plain field, quotes included.
    if (!rest.empty() && !rest.starts_with(',')) return std::nullopt;
    const std::string_view field = line.substr(1, close - 1);
    line = rest;
    return field;
}

std::string_view TakeField(std::string_view& line) {
    // Only leading blanks go; those before the comma stay part of a plain field.
    line = StringExtension::TrimStart(line);
    if (const auto quoted = TakeQuotedField(line)) return *quoted;
    const std::string_view field = line.substr(0, line.find(','));
    line.remove_prefix(field.size());
    return field;
}

}  // namespace

std::optional<CsvUtil::Rows> CsvUtil::LoadCsv(std::string_view csvText) {
    std::optional<Rows> rows = SplitRows(csvText, SplitLine);
    // A text with nothing but blank rows therefore gives an empty list, not nullopt.
    if (rows) std::erase_if(*rows, IsBlank);
    return rows;
}

CsvUtil::Rows CsvUtil::Row2Column(const Rows& source) {
    if (source.empty() || source.front().empty()) return {};
    const size_t last = source.front().size() - 1;
    // The first row sets the number of columns. Its last one is dropped only if no row has text
    // there, so rows without the extra field keep all their columns.
    const bool isLastUnused =
        std::ranges::all_of(source, [last](const Row& row) { return row.size() <= last || row[last].empty(); });

    Rows columns(isLastUnused ? last : last + 1);
    for (const Row& row : source) {
        // at() throws std::out_of_range for a row that is too short; fields beyond the first row's
        // width are ignored.
        for (size_t index = 0; index < columns.size(); ++index) columns[index].push_back(row.at(index));
    }
    return columns;
}

CsvUtil::Row CsvUtil::SplitLine(std::string_view line) {
    Row fields;
    while (!line.empty()) {
        fields.emplace_back(TakeField(line));
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    // This is the extra field that Row2Column drops again: a,,b becomes a, an empty field, b and
    // an empty field.
    fields.emplace_back();
    return fields;
}

bool CsvUtil::IsBlank(const Row& row) {
    return std::ranges::all_of(row, &std::string::empty);
}

std::optional<CsvUtil::Rows> TsvUtil::LoadTsv(std::string_view csvText) {
    return SplitRows(csvText, [](std::string_view line) { return StringExtension::Split(line, "\t"); });
}
