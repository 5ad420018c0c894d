/*
 * Turns SQLite's C interface into statements that free themselves and errors that are thrown.
 * Query prepares and binds a Rows, Next steps it, and CheckSqlite makes a bad result code into a
 * DatabaseError whose flags tell damage and a full disk apart from the rest. The constructor acts
 * on the damage flag: it moves the files away and calls Open once more.
 */
#include "engine/storage/Database.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Console.h"

namespace {

// SQLite tells a full disk as SQLITE_FULL only where it sees it coming; a write that the disk refuses is an I/O error.
bool IsDiskFull(sqlite3* connection, int code) {
    // The low byte is the primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10,
    // SQLITE_IOERR.
    return (code & 0xff) == SQLITE_FULL ||
           ((code & 0xff) == SQLITE_IOERR && connection && sqlite3_system_errno(connection) == ENOSPC);
}

DatabaseError DiskFull(const std::filesystem::path& file) {
    return DatabaseError(fmt::format("the disk that holds {} is full", file.parent_path().string()), false, true);
}

int CheckSqlite(sqlite3* connection, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    const char* file = sqlite3_db_filename(connection, "main");
    const std::filesystem::path path = file && *file ? file : "database";
    if (IsDiskFull(connection, code)) throw DiskFull(path);
    throw DatabaseError(fmt::format("{}: {}", path.string(), sqlite3_errmsg(connection)),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

int CheckSqlite(sqlite3_stmt* statement, int code) {
    return CheckSqlite(sqlite3_db_handle(statement), code);
}

// SQLite would make the file readable by all; its journals take the permissions of the file.
void CreateOwnerOnly(const std::filesystem::path& file) {
    // Without O_TRUNC an existing file keeps its contents, and the mode counts only when the file
    // is created.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == ENOSPC) throw DiskFull(file);
    if (descriptor < 0) {
        throw DatabaseError(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)), false);
    }
    // Closed before SQLite opens the file: closing any descriptor of a file drops the process's
    // POSIX locks on it.
    close(descriptor);
}

void SetDamagedFileAside(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
    // The journal files move too, under matching names, so that the new database does not meet the
    // old journal and the kept one does not lose it.
    for (const char* companion : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + companion)) std::filesystem::rename(file + companion, aside + companion);
    }
    Console::Warn(fmt::format("{} is damaged; it is kept as {}", file, aside));
}

}  // namespace

Database::Rows::Rows(sqlite3* connection, const char* sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    CheckSqlite(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

// A statement that gives no rows does all its work in the first call, which is what Run relies on.
bool Database::Rows::Next() {
    return CheckSqlite(statement.get(), sqlite3_step(statement.get())) == SQLITE_ROW;
}

int64_t Database::Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double Database::Rows::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Database::Rows::Text(int column) const {
    // Reading bytes with their length keeps a text that holds zero characters whole. The pointer
    // is null for NULL.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : "";
}

void Database::Rows::Bind(int index, std::string_view value) {
    // A null pointer would be stored as NULL and not as an empty text.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `value` need not outlive this call.
    CheckSqlite(statement.get(), sqlite3_bind_text(statement.get(), index, bytes, std::ssize(value), SQLITE_TRANSIENT));
}

void Database::Rows::BindInteger(int index, int64_t value) {
    CheckSqlite(statement.get(), sqlite3_bind_int64(statement.get(), index, value));
}

void Database::Rows::BindReal(int index, double value) {
    CheckSqlite(statement.get(), sqlite3_bind_double(statement.get(), index, value));
}

Database::Database(const std::filesystem::path& file, const char* schema) : connection(nullptr, sqlite3_close) {
    try {
        Open(file, schema);
    } catch (const DatabaseError& error) {
        if (!error.isDamage) throw;
        // Closing would otherwise fold the journal into the damaged file.
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The files are renamed only after this close. Unwinding has already finalized the
        // statement that met the damage; sqlite3_close would refuse to close over an open one.
        connection.reset();
        SetDamagedFileAside(file);
        Open(file, schema);
    }
}

void Database::Open(const std::filesystem::path& file, const char* schema) {
    CreateOwnerOnly(file);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails; owning it before the check gets it
    // closed, and its message can still be read.
    connection.reset(opened);
    CheckSqlite(opened, code);

    if (Rows verdict = Query("PRAGMA integrity_check"); !verdict.Next() || verdict.Text(0) != "ok") {
        throw DatabaseError(file.string() + " is damaged", true);
    }
    Run("PRAGMA journal_mode = WAL");
    // sqlite3_exec runs every statement in `schema`, where a prepared one would stop after the
    // first.
    Transact([&] { CheckSqlite(opened, sqlite3_exec(opened, schema, nullptr, nullptr, nullptr)); });
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored on purpose: SQLite may have rolled back by itself, and a second
        // error here must not hide the one being rethrown.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
