#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/mount.h>

#include "engine/core/Files.h"

// A disk of its own, a few hundred kilobytes large, for a test of what the game does when there is no room left.
// Only root may make one; elsewhere IsMade() is false and the test is skipped.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes) {
        const std::string size = "size=" + std::to_string(kilobytes) + "k";
        isMade = mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (isMade) umount2(folder.Path().c_str(), MNT_DETACH);
    }

    bool IsMade() const { return isMade; }
    const std::filesystem::path& Path() const { return folder.Path(); }

    // Takes up all the room that is left, until Empty.
    void Fill() const {
        const std::string block(4096, '\0');
        std::ofstream filler(Filler(), std::ios::binary);
        while (filler.write(block.data(), std::ssize(block))) filler.flush();
    }
    void Empty() const { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return folder.Path() / "filler"; }

    TemporaryFolder folder;
    bool isMade = false;
};
