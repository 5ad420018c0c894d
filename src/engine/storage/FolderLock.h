#pragma once

#include <filesystem>

// Keeps a data folder to one user at a time, for as long as this object or its process lives.
class FolderLock {
public:
    // Creates a missing folder, for its owner only. Throws when the folder cannot be written or is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file;
};
