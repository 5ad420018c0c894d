/*
 * Puts the preference store through restarts, kills, full disks, damaged files and locked folders,
 * and checks what is left after reopening. The store is reached through static functions, so one
 * store is open at a time and each test closes it before opening it again. Failed saves don't
 * throw: they turn up in Faults and with the failure listener, while a folder that cannot be used
 * makes Open throw. The kill test runs a whole engine in a forked child, so that the process can
 * die in the middle of a write.
 */
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "support/SmallDisk.h"

namespace {

class PreferencesTest : public testing::Test {
protected:
    // The store is closed before the fixture's members, and with them the temporary folder, are
    // destroyed.
    void TearDown() override { Preferences::Close(); }

    auto OpeningThrows(const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    }

    TemporaryFolder temporary;
    // Built from the member above, so the order of these declarations matters.
    std::filesystem::path folder = temporary.Path() / "data";
    std::filesystem::path file = folder / "preferences.db";
};

constexpr int kKeysPerFrame = 20;

// Every frame stamps all keys with its number. Once one frame is surely on disk, a byte goes down the pipe.
[[noreturn]] void WriteFramesForEver(const std::filesystem::path& folder, int pipe) {
    Engine engine({.dataFolder = folder});
    // Numbering goes on from what the previous child left, so frame numbers keep rising over the
    // rounds.
    const int first = Preferences::GetInt("0") + 1;
    for (int frame = first;; ++frame) {
        for (int key = 0; key < kKeysPerFrame; ++key) {
            Preferences::SetInt(std::to_string(key), frame);
            // The ballast makes each frame about 60,000 bytes, which gives a kill a real chance to
            // hit a write. Its letter follows from the frame number, so a value from another frame
            // stands out: frame 27 gives 'a' + 1 = 'b'.
            Preferences::SetString("ballast" + std::to_string(key), std::string(3000, 'a' + frame % 26));
        }
        engine.Frame();
        if (frame != first) continue;
        // Going to the background and back gets the first frame onto the disk before the parent is
        // told that it may kill.
        engine.SetInBackground(true);
        engine.SetInBackground(false);
        // A forked child has to leave with _exit, or it would run the exit handlers and flush the
        // buffers it copied from the test process.
        if (write(pipe, "!", 1) != 1) _exit(EXIT_FAILURE);
    }
}

}  // namespace

TEST_F(PreferencesTest, ValuesOutliveTheRunInFilesOfTheOwnerAlone) {
    // The length is given because the text holds a null byte, at which the constructor without a
    // length would stop. Quote, SQL and a byte that is not valid UTF-8 must come back unchanged,
    // as key and as value.
    const std::string odd("a\0'); DROP TABLE preferences; --\xFF", 33);
    Preferences::Open(folder);
    Preferences::SetString(odd, odd);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    // Ends the frame between setting and deleting "gone", so the deletion concerns a key from an
    // earlier frame. What follows has no EndFrame of its own, so Close must save it.
    Preferences::EndFrame();
    Preferences::DeleteKey("gone");
    Preferences::SetInt("number", -12);
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("number"));

    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetString(odd), odd);
    // A stored empty string is a value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("number"), -12);
    // The key holds a string; asked for as a number, it gives the fallback.
    EXPECT_EQ(Preferences::GetInt(odd, 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    using std::filesystem::perms;
    // The store is still open here, so files that exist only while it is in use are checked too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.Path())) {
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
    }
}

TEST_F(PreferencesTest, AKillLeavesWholeFramesOnly) {
    int lastFrame = 0;
    int laterFramesKept = 0;
    for (int round = 0; round < 15; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteFramesForEver(folder, ends[1]);
        // The parent gives up its copy of the write end. If the child dies before sending its
        // byte, read then returns 0 instead of blocking for ever.
        close(ends[1]);
        char mark = 0;
        EXPECT_EQ(read(ends[0], &mark, 1), 1);
        close(ends[0]);
        // The delay grows with the square of the round, from 0 to 14 * 14 * 700 = 137,200
        // microseconds, so the kills land at different points of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 700));
        kill(child, SIGKILL);
        // Waiting makes sure that the child is gone before the parent opens the same folder.
        waitpid(child, nullptr, 0);

        Preferences::Open(folder);
        const int frame = Preferences::GetInt("0");
        EXPECT_GT(frame, lastFrame);
        for (int key = 0; key < kKeysPerFrame; ++key) {
            // All keys must carry the same number: a mixture would mean that part of a frame was
            // saved.
            ASSERT_EQ(Preferences::GetInt(std::to_string(key)), frame);
            ASSERT_EQ(Preferences::GetString("ballast" + std::to_string(key)).back(), 'a' + frame % 26);
        }
        Preferences::Close();
        // Counts the frames kept beyond the one known to be on disk. After frame 7 the child
        // starts at 8; finding 12 adds 12 - 7 - 1 = 4.
        laterFramesKept += frame - lastFrame - 1;
        lastFrame = frame;
    }
    // Without a single later frame, the rounds would have tested nothing but the first, fully
    // saved one.
    EXPECT_GT(laterFramesKept, 0);
}

TEST_F(PreferencesTest, AFailedCommitIsAFaultAndGoesOutWithTheNext) {
    Preferences::Open(folder);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered. The hard one stays as it was, since a process without
    // privileges could not raise it again.
    const rlimit fullDisk{100'000, usual.rlim_max};
    // By default a write beyond the limit ends the process with this signal; when it is ignored,
    // the write fails with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Preferences::SetString("large", std::string(200'000, 'x'));
    Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("cannot save")));

    Preferences::SetInt("later", 1);
    Preferences::Close();
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetString("large").size(), 200'000u);
}

TEST_F(PreferencesTest, AFullDiskIsToldWithItsFolderAndTheWritesWaitForRoom) {
    const SmallDisk disk(512);
    if (!disk.IsMade()) GTEST_SKIP() << "only root can make a disk of its own";
    const std::filesystem::path data = disk.Path() / "data";
    std::vector<bool> heard;
    // Added before the store is opened. The list takes one entry per notice, so its length shows
    // how often the failure was told.
    Preferences::AddFailureListener({kUnowned, [&](const DatabaseError& error) { heard.push_back(error.isDiskFull); }});
    Preferences::Open(data);
    disk.Fill();
    // Frame after frame fails for want of room, and is told once.
    for (int frame = 0; frame < 3; ++frame) {
        Preferences::SetString(fmt::format("large{}", frame), std::string(100'000, 'x'));
        Preferences::Flush();
    }
    EXPECT_THAT(Faults::Take(), testing::ElementsAre("cannot save: the disk that holds " + data.string() + " is full"));
    EXPECT_THAT(heard, testing::ElementsAre(true));

    // Once a save goes through, the next that finds the disk full is told again.
    disk.Empty();
    // Nothing new is set here: the flush writes the values still waiting from the failed frames.
    Preferences::Flush();
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    disk.Fill();
    Preferences::SetString("more", std::string(100'000, 'x'));
    Preferences::Flush();
    EXPECT_THAT(Faults::Take(), testing::SizeIs(1));
    EXPECT_THAT(heard, testing::ElementsAre(true, true));

    disk.Empty();
    Preferences::Close();
    Preferences::Open(data);
    for (const char* key : {"large0", "large2", "more"}) EXPECT_EQ(Preferences::GetString(key).size(), 100'000u) << key;
}

// The frames of play tell a full disk once; what is still waiting when the store closes is lost with it, so the close
// tells it again.
TEST_F(PreferencesTest, WhatTheCloseCannotSaveIsToldThoughPlayToldItBefore) {
    const SmallDisk disk(512);
    if (!disk.IsMade()) GTEST_SKIP() << "only root can make a disk of its own";
    const std::filesystem::path data = disk.Path() / "data";
    const std::string full = "cannot save: the disk that holds " + data.string() + " is full";
    Preferences::Open(data);
    disk.Fill();
    Preferences::SetString("large", std::string(100'000, 'x'));
    Preferences::Flush();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(full));

    Preferences::SetInt("later", 1);
    Preferences::Close();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(full));
    disk.Empty();
    Preferences::Open(data);
    // Checks that the second notice was true: the value set after the first failure is indeed
    // missing.
    EXPECT_FALSE(Preferences::HasKey("later")) << "the close told of a save that went through";
}

TEST_F(PreferencesTest, DamagedFilesAreSetAside) {
    Preferences::Open(folder);
    Preferences::SetString("large", std::string(50'000, 'x'));
    Preferences::Close();
    // Read after Close, so that the file is complete. The 20,000 bytes kept are less than the
    // stored string alone, so the database is cut off in its midst.
    const std::string truncated = Files::Read(file)->substr(0, 20'000);
    const std::string garbage(5000, '?');

    for (const std::string& bytes : {truncated, garbage}) {
        Files::Write(file, bytes);
        Preferences::Open(folder);
        // Opening a damaged file doesn't throw; it starts an empty store.
        EXPECT_FALSE(Preferences::HasKey("large"));
        Preferences::Close();
    }
    EXPECT_EQ(Files::Read(folder / "preferences.db.damaged"), truncated);
    // The second damaged file gets a number, so it does not overwrite the first.
    EXPECT_EQ(Files::Read(folder / "preferences.db.damaged-2"), garbage);
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnwritableIsRefused) {
    const FolderLock otherGame(folder);
    EXPECT_THAT([this] { Preferences::Open(folder); }, OpeningThrows("in use by another game"));
    // This path leads through the entry "lock" inside the folder that is locked above.
    EXPECT_THAT([this] { Preferences::Open(folder / "lock/below"); }, OpeningThrows("cannot write to the data folder"));
}
