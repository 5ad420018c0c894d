#include "sdk/local/LocalJournal.h"
#include "services/social/FBUtil.h"
#include "support/WireTest.h"

namespace {

using StandInsTest = WireTest;

TEST_F(StandInsTest, ThePhraseDecidesTheIdAndEveryWayOutAnswersOnce) {
    session.Launch();
    std::vector<std::string> ids;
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
    type("short");
    session.Tap("btnSignIn");
    session.Wait(0.5);
    session.Tap("btnCancel");
    session.Wait(0.5);

    ASSERT_EQ(ids.size(), 4u);
    EXPECT_THAT(ids, testing::ElementsAre(testing::MatchesRegex("[0-9a-f]{32}"), ids[0], testing::Ne(ids[0]), "out"));
}

TEST_F(StandInsTest, AJournalKeepsItsLatestLinesWithinItsLimit) {
    const LocalJournal journal("test.log");
    for (int i = 0; i < 1000; ++i) journal.Write(std::string(1000, 'x'));
    journal.Write("one\nline");
    EXPECT_THAT(*Files::Read(dataFolder.Path() / "test.log"), testing::EndsWith(" one line\n"));
    for (const char* name : {"test.log", "test.log.old"}) {
        EXPECT_LE(file_size(dataFolder.Path() / name), LocalJournal::kMaxBytes);
    }
}

}  // namespace
