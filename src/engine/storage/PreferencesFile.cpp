/*
 * Passes changes from the caller to one writer thread. Commit merges them into `waiting` and
 * raises `hasNews`; the writer takes the whole batch, writes it with the mutex released, and puts
 * it back if that fails. The mutex guards the batch, both flags and both errors, but not the
 * database.
 */
#include "engine/storage/PreferencesFile.h"

#include <string_view>
#include <utility>

// Member order matters: the folder is locked before the database opens, and the thread starts
// last. Destruction runs backwards, so the thread is stopped and joined while all it uses still
// exists.
PreferencesFile::PreferencesFile(const std::filesystem::path& folder)
    : folderLock(folder),
      database(folder / "preferences.db",
               "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
      writer([this](std::stop_token stop) { WriteUntilStopped(stop); }) {}

PreferencesFile::Values PreferencesFile::ReadAll() {
    Values values;
    for (auto rows = database.Query("SELECT key, value FROM preferences"); rows.Next();) {
        values.emplace(rows.Text(0), rows.Text(1));
    }
    return values;
}

void PreferencesFile::Commit(Changes changes) {
    const std::lock_guard lock(mutex);
    // merge skips keys already present, so the newer value wins: with 5 waiting and 7 coming in
    // for one key, 7 stays.
    changes.merge(waiting);
    waiting = std::move(changes);
    hasNews = !waiting.empty();
    changed.notify_all();
}

void PreferencesFile::Wait() {
    std::unique_lock lock(mutex);
    // `waiting` is not tested, because after a failed write it stays filled and this would not
    // return.
    changed.wait(lock, [this] { return !hasNews && !isWriting; });
}

std::optional<DatabaseError> PreferencesFile::TakeError() {
    const std::lock_guard lock(mutex);
    return std::exchange(error, std::nullopt);
}

std::optional<DatabaseError> PreferencesFile::Unsaved() {
    const std::lock_guard lock(mutex);
    return failing;
}

void PreferencesFile::WriteUntilStopped(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // On a stop request this still returns true while there is news, so a last batch is written
    // before the loop ends.
    while (changed.wait(lock, stop, [this] { return hasNews; })) {
        Changes changes = std::exchange(waiting, {});
        hasNews = false;
        isWriting = true;
        lock.unlock();
        auto failure = Write(changes);
        lock.lock();
        if (failure) {
            if (!failing || std::string_view(failing->what()) != failure->what()) error = failure;
            failing = std::move(failure);
            // Keys changed during the write keep their newer value. `hasNews` is not raised, so
            // the retry waits for the next Commit and does not spin on a full disk.
            waiting.merge(changes);
        } else {
            failing.reset();
        }
        isWriting = false;
        changed.notify_all();
    }
}

// Writes the batch as one transaction. A DatabaseError becomes a return value, since an exception
// that leaves a thread's function ends the process.
std::optional<DatabaseError> PreferencesFile::Write(const Changes& changes) {
    try {
        database.Transact([&] {
            for (const auto& [key, value] : changes) {
                if (value) {
                    database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, *value);
                } else {
                    database.Run("DELETE FROM preferences WHERE key = ?", key);
                }
            }
        });
        return std::nullopt;
    } catch (const DatabaseError& failure) {
        return failure;
    }
}
