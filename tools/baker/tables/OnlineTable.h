#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/core/Source.h"
#include "baker/core/SourceTable.h"
#include "engine/core/EnumNames.h"

// The source of an opponent table that the content host serves: a line of free text, a line of column names, and one
// row a line. Designers write dice by name; the game reads numbers. Every mistake throws a BakeError.
class OnlineTable {
public:
    class Row {
    public:
        Row(const OnlineTable& table, const SourceTable::Row& row) : table(&table), row(&row) {}

        void Require(bool holds, std::string_view rule) const;

        std::string_view Cell(std::string_view column) const;
        template <class T>
        T Get(std::string_view column) const {
            return Parse<T>(Cell(column));
        }
        template <class T>
        std::vector<T> List(std::string_view column) const {
            std::vector<T> values;
            for (const std::string_view entry : Entries(column)) values.push_back(Parse<T>(entry));
            return values;
        }

    private:
        std::vector<std::string_view> Entries(std::string_view column) const;

        template <class T>
        T Parse(std::string_view text) const {
            std::optional<T> value;
            if constexpr (Enumeration<T>) {
                value = ParseEnum<T>(text);
            } else {
                const auto [end, error] = std::from_chars(text.begin(), text.end(), value.emplace());
                if (error != std::errc() || end != text.end()) value.reset();
            }
            Require(value.has_value(), "cannot read '" + std::string(text) + "'");
            return *value;
        }

        const OnlineTable* table;
        const SourceTable::Row* row;
    };

    // `columns` is the line of column names that the table must have. There must be a row, too.
    OnlineTable(const Source& source, std::string_view columns);

    std::vector<Row> Rows() const;

    // The text as the game reads it.
    static std::string WithDiceAsNumbers(std::string_view text);

private:
    std::filesystem::path path;
    SourceTable content;
};
