#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text, as the downloaded opponent tables come. Every row ends with one extra empty field, a quoted
// field cannot span lines, and a doubled quote inside one stays doubled.
namespace CsvUtil {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Nothing when the text holds no line. Blank rows are left out.
std::optional<Rows> LoadCsv(std::string_view csvText);
// The columns, without that of the extra fields. Throws when a row is too short.
Rows Row2Column(const Rows& source);

Row SplitLine(std::string_view line);
bool IsBlank(const Row& row);

}  // namespace CsvUtil

// Tab-separated text, without quoting or trimming.
namespace TsvUtil {

// Nothing when the text holds no line.
std::optional<CsvUtil::Rows> LoadTsv(std::string_view csvText);

}  // namespace TsvUtil
