#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/config/IConfigBean.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"

// Reads the tables as designers write them: a line of free text, a line of field names, a line of type names, and
// then one row a line. The baker uses it; the game itself loads only baked tables.
namespace CsvSerializer {

// A converted cell. Enumerators and characters are whole numbers.
struct Value : std::variant<bool, int64_t, uint64_t, double, std::string, DateTime, std::vector<Value>> {
    using variant::variant;
};

// What a column's type name stands for. `convert` gives nothing for a text that is not of the type.
struct Type {
    std::string_view name;
    std::optional<Value> (*convert)(std::string_view text);
};

struct Line {
    // Counted from 0, blank lines included.
    int number = 0;
    std::vector<std::string> cells;
};

struct Sheet {
    std::vector<std::string> fieldNames;
    std::vector<std::string> typeNames;
    std::vector<Line> rows;
};

// Throws for an unknown name.
Type GetType(std::string_view typeName);
// Makes a type known by its name. The shared enumerations are known from the start, a row's own ones once it is read.
void AddType(const Type& type);

// Both log the error and give nothing when a cell cannot be converted.
std::optional<Value> ConvertFileds(std::string_view typeName, std::string_view value);
std::optional<Value> ConvertFileds1(std::string_view typeName, std::span<const std::string> value);

Sheet ToSheet(std::string_view text);
// Nothing for an empty file. Throws when the file cannot be read.
std::optional<Sheet> ReadSheet(const std::filesystem::path& path);

template <Enumeration E>
Type EnumType() {
    return {EnumTypeName<E>(), [](std::string_view text) -> std::optional<Value> {
                const std::optional<E> value = ParseEnum<E>(text);
                return value ? std::optional<Value>(int64_t{ToInt(*value)}) : std::nullopt;
            }};
}

namespace detail {

template <class Field>
inline constexpr bool kIsList = false;
template <class Element>
inline constexpr bool kIsList<std::vector<Element>> = true;

// The cell of a named column, converted. Throws when the line or the type names end before that column.
std::optional<Value> ConvertCell(const Sheet& sheet, const Line& line, size_t column);
void ReportSkippedRow(const std::exception& error);

template <class Field>
void AddTypeOf() {
    if constexpr (kIsList<Field>) {
        AddTypeOf<typename Field::value_type>();
    } else if constexpr (Enumeration<Field>) {
        AddType(EnumType<Field>());
    }
}

template <std::integral Field, class Whole>
bool StoreWhole(const Whole* whole, Field& field) {
    if (!whole || std::cmp_not_equal(+static_cast<Field>(*whole), *whole)) return false;
    field = static_cast<Field>(*whole);
    return true;
}

// False when the value does not fit the field.
template <class Field>
bool Store(const Value& value, Field& field) {
    if constexpr (kIsList<Field>) {
        const auto* elements = std::get_if<std::vector<Value>>(&value);
        if (!elements) return false;
        field.clear();
        for (const Value& element : *elements) {
            typename Field::value_type stored{};
            if (!Store(element, stored)) return false;
            field.push_back(std::move(stored));
        }
        return true;
    } else if constexpr (Enumeration<Field>) {
        std::underlying_type_t<Field> number{};
        const bool fits = Store(value, number);
        field = static_cast<Field>(number);
        return fits;
    } else if constexpr (std::floating_point<Field>) {
        if (const auto* whole = std::get_if<int64_t>(&value)) return Store(static_cast<double>(*whole), field);
        const auto* number = std::get_if<double>(&value);
        if (number) field = static_cast<Field>(*number);
        return number;
    } else if constexpr (std::integral<Field> && !std::same_as<Field, bool>) {
        return StoreWhole(std::get_if<int64_t>(&value), field) || StoreWhole(std::get_if<uint64_t>(&value), field);
    } else {
        const auto* same = std::get_if<Field>(&value);
        if (same) field = *same;
        return same;
    }
}

template <class T>
void ReadColumn(const Sheet& sheet, const Line& line, size_t column, T& row) {
    const std::string& columnName = sheet.fieldNames[column];
    bool found = false;
    row.Fields([&]<class Field>(std::string_view name, Field& field) {
        if (name != columnName) return;
        found = true;
        AddTypeOf<Field>();
        const std::optional<Value> value = ConvertCell(sheet, line, column);
        if (value && !Store(*value, field)) throw std::runtime_error("the cell does not fit the field " + columnName);
    });
    if (!found) throw std::runtime_error("there is no field " + columnName);
}

}  // namespace detail

// Logs the reason and gives nothing when the row must be skipped.
template <IConfigBean T>
std::optional<T> ReadRow(const Sheet& sheet, const Line& line) {
    try {
        T row{};
        for (size_t column = 0; column < sheet.fieldNames.size(); ++column) {
            if (!sheet.fieldNames[column].empty()) detail::ReadColumn(sheet, line, column, row);
        }
        return row;
    } catch (const std::exception& error) {
        detail::ReportSkippedRow(error);
        return std::nullopt;
    }
}

// Nothing for an empty file.
template <IConfigBean T>
std::optional<std::vector<T>> Deserialize(const std::filesystem::path& path) {
    const std::optional<Sheet> sheet = ReadSheet(path);
    if (!sheet) return std::nullopt;
    std::vector<T> rows;
    for (const Line& line : sheet->rows) {
        if (std::optional<T> row = ReadRow<T>(*sheet, line)) rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace CsvSerializer
