#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/config/CsvSerializer.h"
#include "app/serialize/SerializeUtil.h"
#include "engine/core/Object.h"

template <class Row>
class Table;

// The tables of one baking run. It reads them for the rules, keeps their baked form, and collects every problem under
// its file and line, so that a designer sees them all at once.
class TableSet : public Object {
public:
    // What a row may refer to outside the tables.
    struct Known {
        std::set<int> textIds;
        // As "Atlas/name".
        std::set<std::string> sprites;
    };

    TableSet(std::filesystem::path folder, Known known);

    // Reads and bakes the row class's table. Asking for a table again is fine.
    template <IConfigBean Row>
    Table<Row> Read(std::string_view variant = {});
    template <IConfigBean Row>
    bool Has(std::string_view variant = {}) const {
        return std::filesystem::exists(FileOf(ConfigHelper::GetTypeName<Row>(variant)));
    }

    // `line` counts from 1, as editors do.
    void Report(std::string_view table, int line, std::string_view problem);
    // A file that no rule has read would silently be left out of the game.
    void ReportUnreadFiles();

    // The folder of all sources, for rules that reach beyond the tables.
    std::filesystem::path Sources() const { return folder.parent_path(); }
    const Known& KnownIds() const { return known; }
    const std::vector<std::string>& Problems() const { return problems; }
    // The bytes of each table, by its name.
    const std::map<std::string, std::string>& Baked() const { return baked; }

private:
    std::filesystem::path FileOf(std::string_view table) const;
    CsvSerializer::Sheet OpenSheet(std::string_view table, const std::vector<std::string_view>& fieldNames);
    // Whatever the reader logs meanwhile becomes a problem of that line.
    void ReportLogged(std::string_view table, int line, const std::function<void()>& read);

    std::filesystem::path folder;
    Known known;
    std::vector<std::string> logged;
    std::vector<std::string> problems;
    std::map<std::string, std::string> baked;
};

// One table's rows, and the means to state its rules. A broken rule is noted and the checking goes on; each Require
// returns whether its rule held, for a later rule that relies on it.
template <class Row>
class Table {
public:
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const Row& operator[](size_t index) const { return rows.at(index); }
    int IndexOf(const Row& row) const { return static_cast<int>(&row - rows.data()); }

    // The first row with that value in `field`, or null.
    const Row* Find(auto Row::*field, const auto& value) const {
        for (const Row& row : rows) {
            if (row.*field == value) return &row;
        }
        return nullptr;
    }

    // A rule of the whole table.
    bool Require(bool holds, std::string_view rule) const {
        if (!holds) tables->Report(name, 1, rule);
        return holds;
    }
    // A rule of one row, which must be this table's own and not a copy.
    bool Require(const Row& row, bool holds, std::string_view rule) const {
        if (!holds) tables->Report(name, lines.at(IndexOf(row)), rule);
        return holds;
    }

    bool RequireText(const Row& row, int id) const {
        return Require(row, tables->KnownIds().textIds.contains(id), fmt::format("there is no text {}", id));
    }
    bool RequireSprite(const Row& row, std::string_view atlas, std::string_view sprite) const {
        const std::string path = fmt::format("{}/{}", atlas, sprite);
        return Require(row, tables->KnownIds().sprites.contains(path), "there is no sprite " + path);
    }
    // As in `days.RequireId(day, day.GiftID, gifts, &GiftBean::ID)`.
    template <class Other>
    bool RequireId(const Row& row, int id, const Table<Other>& other, auto Other::*field) const {
        return Require(row, other.Find(field, id), fmt::format("{} has no id {}", Other::kTypeName, id));
    }

private:
    friend class TableSet;

    Table(TableSet& tables, std::string name) : tables(&tables), name(std::move(name)) {}

    TableSet* tables;
    std::string name;
    std::vector<Row> rows;
    std::vector<int> lines;
};

template <IConfigBean Row>
Table<Row> TableSet::Read(std::string_view variant) {
    Table<Row> table(*this, ConfigHelper::GetTypeName<Row>(variant));
    std::vector<std::string_view> fieldNames;
    Row().Fields([&](std::string_view name, auto&) { fieldNames.push_back(name); });

    const CsvSerializer::Sheet sheet = OpenSheet(table.name, fieldNames);
    for (const CsvSerializer::Line& line : sheet.rows) {
        ReportLogged(table.name, line.number + 1, [&] {
            std::optional<Row> row = CsvSerializer::ReadRow<Row>(sheet, line);
            if (!row) return;
            table.rows.push_back(std::move(*row));
            table.lines.push_back(line.number + 1);
        });
    }
    baked[table.name] = SerializeUtil::SerializeToBinary(table.rows);
    return table;
}
