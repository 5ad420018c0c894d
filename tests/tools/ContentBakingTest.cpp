/*
 * Bakes small handwritten sources from a temporary folder and checks what comes out, partly
 * through the game's own readers and partly through the messages of a failed bake. A test writes
 * its files first and then runs a single step, or reads tables directly through a TableSet.
 * Problems are matched by their ending or by a pattern, since the path before them is that of the
 * temporary folder.
 */
#include <gmock/gmock.h>

#include "app/config/beans/PlayerLvDataBean.h"
#include "app/crypto/AESUtil.h"
#include "app/language/MultiLanguageUtil.h"
#include "baker/core/Source.h"
#include "baker/tables/TableSet.h"
#include "baker/text/TextSteps.h"
#include "engine/core/Faults.h"
#include "support/TemporaryResources.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;

class ContentBaking : public testing::Test {
protected:
    void Write(std::string_view path, std::string_view text) { Files::Write(sources.Path() / path, text); }
    // Bakes this one step as if it were the whole content, so files from another step run earlier
    // in the same test count as stale and are removed.
    void Run(const BakeStep& step) { Bake({&step, 1}, sources.Path(), Resources::Root()); }

    TemporaryFolder sources;
    TemporaryResources resources;
};

TEST_F(ContentBaking, TextsReachTheGame) {
    // The heading and the blank line are skipped, but a # inside a text stays. The written-out \n
    // and \t become a line break and a wide space, and {0} and {1} pick arguments by number, not
    // by order.
    Write("language/English/a.txt", "# Greetings\n\n7 Hello  Hi {1},\\nfrom\\t{0} # 1\n");
    // Both lines may carry the name -, although other names must be unique. The CR does not end up
    // in the text.
    Write("language/English/b.txt", "0 - Fire\r\n1 - Ice");
    Run(LanguageJobs);

    EXPECT_EQ(MultiLanguageUtil::Get(0), "Fire");
    EXPECT_EQ(MultiLanguageUtil::Format(7, "Pip", 2), "Hi 2,\nfrom\u3000Pip # 1");
    EXPECT_EQ(MultiLanguageUtil::Get(8), "");
    // One argument is too few for {1}, which is recorded as a fault instead of thrown.
    MultiLanguageUtil::Format(7, "Pip");
    EXPECT_THAT(Faults::Take(), ElementsAre("Key not exits:8", testing::StartsWith("text 7 does not fit")));
}

TEST_F(ContentBaking, ABadTextNamesItsLine) {
    Write("language/English/a.txt", "1 One One");
    const std::pair<const char*, const char*> cases[] = {
        {"\n1 Two Two", "b.txt:2: the id 1 is already used at a.txt:1"},
        {"2 One Two", "b.txt:1: the name One is already used at a.txt:1"},
        {"2 Two", "b.txt:1: a line must read: id Name text"},
        {"2 Two! Two", "b.txt:1: a line must read: id Name text"},
    };
    for (const auto& [text, problem] : cases) {
        Write("language/English/b.txt", text);
        EXPECT_THAT([this] { Run(LanguageJobs); }, testing::ThrowsMessage<BakeError>(EndsWith(problem)));
    }
}

TEST_F(ContentBaking, ListsAndEncryptedCopiesTakeTheFormTheGameReads) {
    Write("text/badword.txt", "one\ntwo\n");
    Write("text/innershopbeans.json", "[1]");
    Run(TextJobs);
    // Lines are joined by CRLF, with none after the last.
    EXPECT_EQ(Resources::Read("Config/Text/badword"), "one\r\ntwo");
    EXPECT_EQ(AESUtil::Decrypt(Resources::Read("Config/Text/innershopbeans").value()), "[1]");

    Write("online/PVPGuards.csv", "a,b\n");
    Run(OnlineJobs);
    EXPECT_EQ(AESUtil::Decrypt(Resources::Read("Config/Online/PVPGuards").value()), "a,b\n");

    Write("online/gameconfig.json", "{\n\"a\": ?}");
    EXPECT_THAT([this] { Run(OnlineJobs); }, testing::ThrowsMessage<BakeError>(ContainsRegex("gameconfig.json:2: ")));
}

TEST_F(ContentBaking, EveryProblemOfATableNamesItsLine) {
    Write("PlayerLvDataBean.csv", "notes\nID,grailNum\nint,int\n1,0\n\n2,many\n3,5,0\n4,9\n");
    Write("PlayerLvDataOldBean.csv", "notes\nID\nint\n1\n");
    Write("Stray.csv", "");
    TableSet tables(sources.Path(), {.textIds = {1, 2, 3}});
    const auto levels = tables.Read<PlayerLvDataBean>();
    const auto old = tables.Read<PlayerLvDataBean>("Old");
    for (const auto& level : levels) levels.RequireText(level, level.ID);
    levels.RequireSprite(levels[0], "KitAtlas", "star");
    levels.RequireId(levels[0], 1, old, &PlayerLvDataBean::ID);
    // The old table keeps its row with id 1 despite the missing column, so the check above passes
    // and this one fails.
    levels.RequireId(levels[1], 2, old, &PlayerLvDataBean::ID);
    tables.ReportUnreadFiles();

    EXPECT_THAT(tables.Problems(), ElementsAre(EndsWith("DataBean.csv:7: there are more cells than columns"),
                                               ContainsRegex("DataBean.csv:6: .*value:many"),
                                               EndsWith("OldBean.csv:2: there must be one column grailNum"),
                                               EndsWith("DataBean.csv:8: there is no text 4"),
                                               EndsWith("DataBean.csv:4: there is no sprite KitAtlas/star"),
                                               EndsWith("DataBean.csv:6: PlayerLvDataBean has no id 2"),
                                               EndsWith("Stray.csv:1: no rule reads this table")));
}
