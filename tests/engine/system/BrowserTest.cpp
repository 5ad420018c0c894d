/*
 * Checks which addresses Browser hands on, how they reach the desktop's program, and what answer
 * comes back. A callback stands in for the program in some places; in others a small script named
 * xdg-open is put in a temporary folder that becomes the whole PATH. Open returns a future whose
 * value tells whether the page could be shown.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/system/Browser.h"

TEST(Browser, OpensOnlyPagesAndMail) {
    std::vector<std::string> opened;
    Browser::UseOpener({kUnowned, [&](std::string_view url) { opened.emplace_back(url); }});
    // Apart from web and mail addresses, the list has a local file, a word that a program would
    // read as an option, and an empty string; these three must be dropped.
    for (const char* url : {"https://a.example", "file:///etc/passwd", "--help", "", "mailto:a@b.example"}) {
        Browser::Open(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example", "mailto:a@b.example"));
}

TEST(Browser, NoShellReadsTheAddress) {
    const TemporaryFolder folder;
    const auto program = folder.Path() / "xdg-open";
    // The script writes each argument followed by a bar into a file beside itself. One bar at the
    // very end of the result thus proves that the address arrived as a single argument, with
    // nothing in it expanded or split.
    Files::Write(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    setenv("PATH", folder.Path().c_str(), true);

    Browser::Open("http://a.example/?q=$(id) ; 'x' &");

    const auto arguments = [&] { return Files::Read(program.string() + ".args").value_or(""); };
    // The program runs on its own, so its file is polled for up to 1000 * 10 ms = 10 seconds; an
    // empty file counts as not yet written.
    for (int i = 0; i < 1000 && arguments().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(arguments(), "http://a.example/?q=$(id) ; 'x' &|");
}

TEST(Browser, AnswersWhetherThePageCouldBeShown) {
    const TemporaryFolder folder;
    setenv("PATH", folder.Path().c_str(), true);
    Browser::UseOpener({});
    const auto install = [&](const std::string& body) {
        const auto program = folder.Path() / "xdg-open";
        Files::Write(program, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    };
    EXPECT_FALSE(Browser::Open("file:///etc/passwd").get());
    EXPECT_FALSE(Browser::Open("https://a.example").get()) << "with no program to open it";
    // What the desktop's program does: gives up for want of a browser, hands the page on, or runs the browser itself.
    for (const auto& [body, isShown] : {std::pair{"exit 3", false}, {"exit 0", true}, {"exec /bin/sleep 5", true}}) {
        install(body);
        EXPECT_EQ(Browser::Open("https://a.example").get(), isShown) << body;
    }
    Browser::UseOpener({kUnowned, [](std::string_view) {}});
    install("exit 3");
    EXPECT_TRUE(Browser::Open("https://a.example").get()) << "a stand-in shows every page";
}
