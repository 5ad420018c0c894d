#pragma once

#include <string>
#include <vector>

#include "baker/core/Source.h"

// A CSV source whose first row names the columns. Rows remember their line, for error messages. A cell in double
// quotes may hold commas, line breaks and doubled quotes; blank lines are skipped.
struct SourceTable {
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    std::vector<std::string> columns;
    std::vector<Row> rows;

    // Throws on an unclosed quote, or a row that has not one cell for each column.
    static SourceTable Parse(const Source& source);
};
