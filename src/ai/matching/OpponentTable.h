#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "engine/core/Action.h"
#include "framework/text/CsvUtil.h"
#include "framework/text/StringExtension.h"

// An opponent table that cannot be used.
class OpponentTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the copies of one opponent table are.
struct OpponentTable {
    // Of the shipped resource and of the file on the content host.
    std::string_view name;
    std::string_view cacheKey;
    std::string_view hostFolder = "v17/";

    // Hands `setter` the local copy now, and the download later. A text that it throws at is not cached.
    void Fetch(Action<const std::string&> setter) const;

    // What `reader` makes of the cached download or, if it throws at that, of the shipped copy.
    template <class Reader>
    auto Load(Reader reader) const {
        std::invoke_result_t<Reader, const std::string&> rows;
        Apply({kUnowned, [&](const std::string& text) { rows = reader(text); }});
        return rows;
    }

    // The rows below the two header lines that have at least so many cells. Each ends in an extra empty cell.
    static CsvUtil::Rows DataRows(const std::string& text, size_t minCells = 0);

    // These throw unless the whole cell is what they read.
    template <class Number>
    static Number NumberIn(std::string_view cell) {
        if (const auto number = StringExtension::ParseNumber<Number>(cell)) return *number;
        throw OpponentTableError("\"" + std::string(cell) + "\" is no number that fits its column");
    }
    static std::vector<uint8_t> BytesIn(std::string_view cell);
    static std::vector<DiceEnum> KindsIn(std::string_view cell);

private:
    std::string ResourcePath() const { return "Config/Online/" + std::string(name); }
    void Apply(const Action<const std::string&>& setter) const;
};
