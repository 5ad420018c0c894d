/*
 * Reads, replaces and appends to whole files, and manages a temporary folder that lives as long as
 * its object.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after it was measured fails here, while an empty one gives an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies beside the target, so the rename stays within one file system and readers
    // never see a half-written file.
    const std::filesystem::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the check below also catches errors that appear only then.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

void Files::AppendOwnerOnly(const std::filesystem::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    // One that an older game left readable by all is closed to others from now on.
    fchmod(file, S_IRUSR | S_IWUSR);
    // One write may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Saved first because close may change errno.
            const int error = errno;
            close(file);
            throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    close(file);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pipguard-XXXXXX";
    // mkdtemp replaces the X characters in place, so the string then holds the real name.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
