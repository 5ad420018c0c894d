/*
 * Checks helpers for paths, stored preferences, shell commands, encryption and crash reports
 * against expected results. Encryption and decryption are each compared with a reference tool, so
 * one shared mistake cannot cancel out. The last test needs a process of its own, because its
 * unhandled failure ends that process.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "framework/utilities/CommandUtil.h"
#include "framework/utilities/FileUtil.h"
#include "framework/utilities/KorvaneCrashlytics.h"
#include "framework/utilities/PlayerPrefsUtil.h"
#include "framework/utilities/RijndaelCryptUtil.h"
#include "support/ReferenceTools.h"

namespace {

using testing::ElementsAre;

TEST(FileUtilTest, SplitsPathsAndListsFolders) {
    // A dot or slash at index 0 splits nothing: .env has no suffix and /x.a.b keeps its slash. In
    // a/.env the dot is at index 2 of the path, so the suffix is env.
    const std::array<std::string_view, 4> cases[] = {
        {"a/b/c.png", "c.png", "c", "png"}, {"README", "README", "README", ""}, {".env", ".env", ".env", ""},
        {"a/.env", ".env", ".env", "env"},  {"/x.a.b", "/x.a.b", "/x.a", "b"},
    };
    for (const auto& [path, name, stem, suffix] : cases) {
        EXPECT_EQ(FileUtil::GetShortName(path), name);
        EXPECT_EQ(FileUtil::GetShortNameNoSuffix(path), stem);
        EXPECT_EQ(FileUtil::GetSuffix(path), suffix);
    }

    const TemporaryFolder folder;
    for (const char* file : {"top", "below/deep"}) Files::Write(folder.Path() / file, "");
    std::map<std::string, std::string> files;
    FileUtil::GetFiles(folder.Path(), files, false);
    EXPECT_EQ(files.size(), 1);
    FileUtil::GetFiles(folder.Path(), files, true);
    EXPECT_EQ(files[folder.Path() / "below/deep"], "deep");
}

TEST(PlayerPrefsUtilTest, ListsAndLongIntegersComeBack) {
    PlayerPrefsUtil::SetStrings("list", std::vector{"1", " x", " 3"}, ';');
    EXPECT_THAT(PlayerPrefsUtil::GetInts("list", ';'), ElementsAre(1, 3));
    // Read with the default separator, which is not the semicolon, the stored text comes back as
    // one item.
    EXPECT_THAT(PlayerPrefsUtil::GetStrings("list"), ElementsAre("1; x; 3"));
    EXPECT_TRUE(PlayerPrefsUtil::GetStrings("absent").empty());
    PlayerPrefsUtil::SetLong("long", INT64_MIN);
    EXPECT_EQ(PlayerPrefsUtil::GetLong("long"), INT64_MIN);
    // Text that is not wholly a number reads as 0, not as its leading 1.
    EXPECT_EQ(PlayerPrefsUtil::GetLong("list"), 0);
}

TEST(CommandUtilTest, OnlyAnEditorRunsACommand) {
    using CommandUtil::Host;
    const std::string command = R"(echo "a  b"; echo oops >&2; exit 3)";
    EXPECT_FALSE(CommandUtil::ExecuteCommand(command));
    EXPECT_THAT(CommandUtil::ExecuteCommand(command, Host::MacEditor).value(),
                testing::FieldsAre(3, "a  b\n", "oops\n"));
    EXPECT_EQ(CommandUtil::ExecuteCommand(command, Host::WindowsEditor).value().resultCode, -1);
}

TEST(RijndaelCryptUtilTest, AgreesWithOpenssl) {
    const std::string text = "two blocks of text, and a pip: •";
    const std::string key = "sixteen byte key";
    EXPECT_EQ(RijndaelCryptUtil::Encrypt(text, key), ReferenceTools::Encrypt(key, "", text));
    // Decrypt gets no key here, so the input is made with the key it falls back on.
    EXPECT_EQ(RijndaelCryptUtil::Decrypt(ReferenceTools::Encrypt(RijndaelCryptUtil::M_KEY(), "", text)), text);
}

TEST(CrashHookTest, AStackLosesWhatSaysNothing) {
    EXPECT_EQ(KorvaneCrashlytics::TidyStack(""), "Empty");
    // The library frame, the blank line and the constructor go; the class colon becomes a dot, the
    // path starts at /Assets, and the last line gains a newline.
    EXPECT_EQ(KorvaneCrashlytics::TidyStack(
                  " std.vector:at ()\n\nDie..ctor ()\nDie:Roll () (at /home/Assets/Die.cpp:7)\nA:B"),
              "Die.Roll () (at /Assets/Die.cpp:7)\nA.B\n");
}

TEST(CrashHookTest, ErrorsAndUnhandledFailuresArePosted) {
    const auto fail = [] {
        KorvaneCrashlytics::Init();
        // A second Init must not make errors post twice; the pattern below allows one post for the
        // error.
        KorvaneCrashlytics::Init();
        KorvaneCrashlytics::onPostException = [](std::string_view title, std::string_view stack) {
            // An empty stack changes the printed text, so the match also proves that a stack was
            // passed.
            fmt::print(stderr, "<{}>", stack.empty() ? "no stack" : title);
        };
        Console::SetOutputEnabled(false);
        Console::Error("an error");
        Console::Warn("a warning");
        std::thread([] { throw std::runtime_error("a failure"); }).join();
    };
    EXPECT_DEATH(fail(), "^<an error><AppDomain-exception std::runtime_error\na failure>");
}

}  // namespace
