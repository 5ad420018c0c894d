#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"

// The disk side of the preferences store. It commits changes on a thread of its own; those that pile up while the
// disk is busy, or that a failed commit left over, go into the next transaction together.
class PreferencesFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;

    explicit PreferencesFile(const std::filesystem::path& folder);

    // Only before the first commit.
    Values ReadAll();

    void Commit(Changes changes);
    // Returns once everything handed over has been written, or has failed to be.
    void Wait();
    // Why commits began to fail since the last call, if they did. Saves that go on failing for the same reason are
    // told once, and again only after one has gone through, so that a full disk is not told at every frame.
    std::optional<DatabaseError> TakeError();
    // Why the last commit failed, if it did, told before or not: what it held is still waiting, and is lost if the
    // file closes now.
    std::optional<DatabaseError> Unsaved();

private:
    void WriteUntilStopped(std::stop_token stop);
    std::optional<DatabaseError> Write(const Changes& changes);

    FolderLock folderLock;
    Database database;

    std::mutex mutex;
    std::condition_variable_any changed;
    Changes waiting;
    bool hasNews = false;
    bool isWriting = false;
    std::optional<DatabaseError> error;
    // Why the last commit failed; empty once one goes through.
    std::optional<DatabaseError> failing;

    std::jthread writer;
};
