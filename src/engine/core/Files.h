#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files as strings of bytes.
namespace Files {

// Nothing when `path` is not a readable file.
std::optional<std::string> Read(const std::filesystem::path& path);

// Creates the folders on the way and replaces the file in one step. Throws when it cannot.
void Write(const std::filesystem::path& path, std::string_view bytes);

// Adds to the end of the file. One that is new is for its owner alone, as the player's other files in the data folder
// are. Throws when it cannot.
void AppendOwnerOnly(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files

// A fresh, owner-only folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
