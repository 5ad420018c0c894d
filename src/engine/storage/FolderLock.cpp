/*
 * Holds an exclusive flock on a file named "lock" in the folder. The lock belongs to the open
 * descriptor and not to the file's existence, so a file left behind by an earlier run blocks
 * nobody.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    // True only when a folder was created, so one that was already there keeps its permissions.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (!error) {
        const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file >= 0) return file;
        error.assign(errno, std::generic_category());
    }
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file(OpenLockFile(folder)) {
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return;
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(file);
    throw std::runtime_error(fmt::format("the data folder {} is in use by another game", folder.string()));
}

FolderLock::~FolderLock() {
    close(file);
}
