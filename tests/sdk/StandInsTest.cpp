#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/crypto/Guid.h"
#include "engine/storage/Preferences.h"
#include "sdk/local/LocalAttributionSdk.h"
#include "sdk/local/LocalJournal.h"
#include "sdk/local/LocalSocialSdk.h"
#include "sdk/local/StandIn.h"
#include "services/analytics/ZephalAnalytics.h"
#include "services/social/FBUtil.h"
#include "support/WireTest.h"

namespace {

using std::filesystem::perms;

using StandInsTest = WireTest;

TEST_F(StandInsTest, ThePhraseDecidesTheIdAndEveryWayOutAnswersOnce) {
    session.Launch();
    std::vector<std::string> ids;
    // Opens the login and fills in the phrase but presses nothing, so each case picks its own way
    // out. Every answer adds one entry to ids, "out" standing for a login that failed.
    const auto type = [&](const char* phrase) {
        FBUtil::Login({kUnowned, [&](bool isIn, const FBUserInfo& user) { ids.push_back(isIn ? user.id : "out"); }});
        session.Wait(0.5);
        session.Type(phrase);
    };
    for (const char* phrase : {"purple dice", " purple dice ", "orange dice"}) {
        type(phrase);
        session.Tap("btnSignIn");
        session.Wait(0.5);
    }
    // Too short a phrase is not answered when signing in is tapped; the dialog stays for the
    // cancelling. Were both taps answered, there would be five entries and not four.
    type("short");
    session.Tap("btnSignIn");
    session.Wait(0.5);
    session.Tap("btnCancel");
    session.Wait(0.5);

    // This has to stop the test when it fails, as the next line reads the first entry.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_THAT(ids, testing::ElementsAre(testing::MatchesRegex("[0-9a-f]{32}"), ids[0], testing::Ne(ids[0]), "out"));
}

// A value that a damaged store left would be taken up by the records at once, and refused by the servers for good.
TEST_F(StandInsTest, AnInstallValueOfAnotherFormIsMadeAnew) {
    session.Launch();
    const std::string made = StandIn::InstallValue(StandIn::kInstallIdName);
    EXPECT_TRUE(Guid::IsGuid(made)) << made;
    EXPECT_EQ(StandIn::InstallValue(StandIn::kInstallIdName), made);
    // Each is spoilt in another way: far too long, one character short, a line break too many, and
    // the length of a hyphenated GUID with nothing but hyphens in it.
    for (const std::string& spoilt : {std::string(300, 'a'), made.substr(1), made + "\n", std::string(36, '-')}) {
        Preferences::SetString("StandIn_InstallId", spoilt);
        const std::string remade = StandIn::InstallValue(StandIn::kInstallIdName);
        EXPECT_TRUE(Guid::IsGuid(remade)) << remade;
        EXPECT_NE(remade, made);
        // The SDK must hand out the same new value, not one of its own or the spoilt one.
        EXPECT_EQ(LocalAttributionSdk().InstallId(), remade);
    }
}

TEST_F(StandInsTest, AJournalKeepsItsLatestLinesWithinItsLimit) {
    // The usual mask, under which a plain new file is readable by every user; and a journal that an older game left so.
    const mode_t mask = umask(S_IWGRP | S_IWOTH);
    Files::Write(dataFolder.Path() / "test.log", "older\n");
    permissions(dataFolder.Path() / "test.log",
                perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    const LocalJournal journal("test.log");
    journal.Write("first");
    EXPECT_EQ(status(dataFolder.Path() / "test.log").permissions(), perms::owner_read | perms::owner_write);
    // A thousand lines of a thousand characters come to at least a million bytes. That has to
    // exceed the limit, because the checks below expect an old half to exist.
    for (int i = 0; i < 1000; ++i) journal.Write(std::string(1000, 'x'));
    // A line break inside an entry becomes a space, so that one entry stays one line.
    journal.Write("one\nline");
    EXPECT_THAT(*Files::Read(dataFolder.Path() / "test.log"), testing::EndsWith(" one line\n"));
    for (const char* name : {"test.log", "test.log.old"}) {
        // The limit holds for each half, so the two together may take up twice as much.
        EXPECT_LE(file_size(dataFolder.Path() / name), LocalJournal::kMaxBytes);
        EXPECT_EQ(status(dataFolder.Path() / name).permissions(), perms::owner_read | perms::owner_write) << name;
    }
    // The mask belongs to the whole process and would otherwise carry over into later tests.
    umask(mask);
}

TEST_F(StandInsTest, NeitherHalfOfAJournalIsLeftReadableByOthers) {
    constexpr perms kOpenToAll = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    const auto journal = dataFolder.Path() / "open.log";
    const auto old = dataFolder.Path() / "open.log.old";
    struct Case {
        const char* what;
        // What an older game left: the journal and its old half.
        std::string journal, old;
    };
    // The first journal is exactly at its limit, so the next line moves it to the old name, and
    // its wide rights must not move along. In the second case nothing is moved, and both files
    // have to be narrowed where they lie.
    const Case cases[] = {
        {"a full journal, turned old by the next line", std::string(LocalJournal::kMaxBytes, 'x'), ""},
        {"an old half", "older\n", "oldest\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (const auto& [file, bytes] : {std::pair{journal, each.journal}, std::pair{old, each.old}}) {
            // Clears what the case before left. Empty contents mean that the file is not there at
            // all.
            std::filesystem::remove(file);
            if (bytes.empty()) continue;
            Files::Write(file, bytes);
            permissions(file, kOpenToAll);
        }
        LocalJournal("open.log").Write("next");
        for (const auto& file : {journal, old}) {
            // A missing file has no rights and fails too, so the first case also proves that the
            // old half was made.
            EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write) << file.filename();
        }
    }
}

TEST_F(StandInsTest, TheEventJournalsHoldOnlyTheBeginningOfTheInstallId) {
    session.Launch();
    ZephalAnalytics::WatchADPURCHASE("network", "source", 3, "0.010000", "USD");
    session.Step();
    const std::string& id = ZephalAnalytics::AfId();
    // An empty id would be found in any text, and the last expectation could then never hold.
    ASSERT_FALSE(id.empty());
    for (const char* name : {LocalAttributionSdk::kJournalName, LocalSocialSdk::kJournalName}) {
        const std::string journal = Files::Read(dataFolder.Path() / name).value_or("");
        // The closing quote directly after the shortened id shows that no more of it follows in
        // this field; the next check covers the rest of the journal.
        EXPECT_THAT(journal, testing::HasSubstr(fmt::format(R"(WatchAD_PURCHASE af_content_id="{}")",
                                                            AttributionSdk::ShortenedInstallId(id))))
            << name;
        EXPECT_THAT(journal, testing::Not(testing::HasSubstr(id))) << name;
    }
}

}  // namespace
