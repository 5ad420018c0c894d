#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage, bool isDiskFull = false)
        : runtime_error(message), isDamage(isDamage), isDiskFull(isDiskFull) {}

    // The file itself is at fault, and not the disk or the statement.
    bool isDamage;
    // There is no room left on the disk that holds the file.
    bool isDiskFull;
};

// An owner-only SQLite file, for one thread at a time. Values reach a statement only as bound parameters.
class Database {
public:
    // A running statement, which stands before its first row.
    class Rows {
    public:
        bool Next();
        int64_t Integer(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

    private:
        friend Database;

        Rows(sqlite3* connection, const char* sql);

        void Bind(int index, std::integral auto value) { BindInteger(index, value); }
        void Bind(int index, std::floating_point auto value) { BindReal(index, value); }
        void Bind(int index, std::string_view value);
        void BindInteger(int index, int64_t value);
        void BindReal(int index, double value);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    // Opens or creates the file and runs `schema` on it. A damaged file is kept under another name, and an empty one
    // takes its place.
    Database(const std::filesystem::path& file, const char* schema);

    [[nodiscard]] Rows Query(const char* sql, const auto&... values) {
        Rows rows(connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    void Run(const char* sql, const auto&... values) { Query(sql, values...).Next(); }

    // Keeps all of `work`'s changes, or none of them when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Open(const std::filesystem::path& file, const char* schema);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
