/*
 * These tests write small binary tables into a temporary resource folder and read them back
 * through ConfigHelper, watching returned rows, log lines and exceptions. A loaded table is
 * answered from memory, so a Store takes effect only on a read that has to load the table. The
 * last two tests go through callers built on the tables: the choice of a band and the player level
 * for a trophy count.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigHelper.h"
#include "app/config/GameConfig.h"
#include "app/config/beans/PlayerLvDataBean.h"
#include "framework/collections/IGroupHelper.h"
#include "support/LogCapture.h"
#include "support/TemporaryResources.h"

using testing::ElementsAre;

class ConfigHelperTest : public testing::Test {
protected:
    using Level = PlayerLvDataBean;

    // A variant goes before the final "Bean" of the type name, so a test that asks for "Old" has
    // to store PlayerLvDataOldBean.
    void Store(const std::string& table, const std::vector<Level>& rows) {
        resources.Write("Config/Bean/" + table, SerializeUtil::SerializeToBinary(rows));
    }

    TemporaryResources resources;
    LogCapture log;
};

TEST_F(ConfigHelperTest, RowsOutliveTheirTable) {
    Store("PlayerLvDataBean", {{1, 10}});
    const Level* first = ConfigHelper::GetConfig<Level>(0);
    ConfigHelper::UnloadConfig<Level>();
    EXPECT_EQ(ConfigHelper::GetConfig<Level>(0), first) << "an unchanged table must not pile up";

    // The file now says 20, but the table loaded above still answers 10 until it is unloaded. The
    // row behind the first pointer keeps its 10 even after that, so unloading must not free rows
    // that callers may hold.
    Store("PlayerLvDataBean", {{1, 20}});
    EXPECT_EQ(ConfigHelper::GetConfig<Level>(0)->grailNum, 10);
    ConfigHelper::UnloadAllConfig();
    EXPECT_EQ(ConfigHelper::GetConfig<Level>(0)->grailNum, 20);
    EXPECT_EQ(first->grailNum, 10);
}

TEST_F(ConfigHelperTest, ReportsMissingTablesAndRows) {
    EXPECT_THROW(ConfigHelper::GetConfig<Level>("Old"), std::out_of_range);
    // The failed read above must not be remembered: once the file exists, the next call finds it.
    Store("PlayerLvDataOldBean", {{1, 10}});
    // With one row, index 0 is the valid one, and -1 and 1 lie just outside either end. Both give
    // null and a log line instead of an exception.
    EXPECT_EQ(ConfigHelper::GetConfig<Level>(-1, "Old"), nullptr);
    EXPECT_EQ(ConfigHelper::GetConfig<Level>(1, "Old"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("[ConfigHelper] LoadConfig<PlayerLvDataOldBean>, "),
                                       "[ConfigHelper] GetConfig<PlayerLvDataBean>, index:-1, maxCount:1",
                                       "[ConfigHelper] GetConfig<PlayerLvDataBean>, index:1, maxCount:1"));
}

TEST_F(ConfigHelperTest, ATableThatCannotBeReadIsNamedByItsFile) {
    resources.Write("Config/Bean/PlayerLvDataBean", "damaged");
    // The empty variant reads the damaged file, while "Gone" has no file at all. Both throw the
    // same type, so the wording has to tell them apart.
    const std::pair<const char*, const char*> cases[] = {{"", "damaged: "}, {"Gone", "missing: there is no "}};
    for (const auto& [variant, trouble] : cases) {
        const std::string file =
            (Resources::Root() / "Config/Bean" / ConfigHelper::GetTypeName<Level>(variant)).string();
        try {
            ConfigHelper::GetConfig<Level>(variant);
            ADD_FAILURE() << file << " was read";
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(trouble + file)) << variant;
            EXPECT_THAT(std::string(error.what()), testing::Not(testing::HasSubstr("\n")));
        }
    }
}

TEST_F(ConfigHelperTest, PicksTheLowestBandThatReachesAndUnloads) {
    const auto idsOfBand = [](int trophies) {
        // An empty result stands for no group found, which happens when the table has no rows.
        const auto band = IGroupHelper::SortedAndGetConfigGroup(ConfigTable<Level>{"Band"}, &Level::grailNum,
                                                                [=](int key) { return key >= trophies; });
        std::vector<int> ids;
        if (band) std::ranges::transform(band->rows, std::back_inserter(ids), &Level::ID);
        return ids;
    };
    // Grouped by grailNum the bands are 1, 5 and 10. For 3 trophies both 5 and 10 reach, and the
    // lower one gives IDs 4 and 2 in file order. Nothing reaches 11, so the highest band, 10, is
    // used.
    Store("PlayerLvDataBandBean", {{1, 10}, {4, 5}, {3, 1}, {2, 5}});
    EXPECT_THAT(idsOfBand(1), ElementsAre(3));
    EXPECT_THAT(idsOfBand(3), ElementsAre(4, 2));
    EXPECT_THAT(idsOfBand(11), ElementsAre(1));
    // No unload is called here, so the empty table is seen only if the calls before have dropped
    // the old one.
    Store("PlayerLvDataBandBean", {});
    EXPECT_THAT(idsOfBand(1), ElementsAre());
}

TEST_F(ConfigHelperTest, TrophiesGiveThePlayerLevel) {
    Store("PlayerLvDataBean", {{1, 0}, {2, 100}, {3, 250}});
    // A threshold belongs to its own level: 99 is still level 1 and 100 is level 2. Counts below
    // the first or above the last threshold stay at the end levels. The first pair is written out
    // so that the type of the braced ones can be deduced.
    for (const auto& [trophies, level] : {std::pair(-1, 1), {0, 1}, {99, 1}, {100, 2}, {250, 3}, {9999, 3}}) {
        EXPECT_EQ(GameConfig::PlayerLvForGrailNum(trophies), level) << trophies;
    }
}
