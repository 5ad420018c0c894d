/*
 * Damages one cell at a time in a copy of the game's real sources and checks that TableJobs
 * refuses it with a complaint that names the file, the line and the broken rule. ComplaintAbout
 * has WithCell replace the cell, runs the jobs and puts the old text back, so the slips share one
 * copy without affecting each other. A last test reads baked tables and checks that names have
 * become numbers.
 */
#include <gmock/gmock.h>

#include "BakerPaths.h"
#include "app/config/ConfigHelper.h"
#include "app/config/beans/TaskCellBean.h"
#include "app/config/beans/TreasureBoxBean.h"
#include "app/crypto/AESUtil.h"
#include "app/enums/DiceEnum.h"
#include "baker/core/Source.h"
#include "baker/tables/TableSteps.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

// A copy of the game's own sources, for a designer to slip up in.
class TableRules : public testing::Test {
protected:
    TableRules() {
        const std::filesystem::path shipped = kResourceSources;
        // The edited file alone would not do, because rules reach across files, as when a gift id
        // in PassRewardBean is looked up in GiftBean.
        for (const char* folder : {"art", "language", "online", "tables", "text"}) {
            std::filesystem::copy(shipped / folder, sources.Path() / folder, std::filesystem::copy_options::recursive);
        }
    }

    // What the bake says while the first row of the file has `value` in that column.
    std::string ComplaintAbout(std::string_view file, std::string_view column, std::string_view value) {
        const Source source = Source::Read(sources.Path() / file);
        // The number is how many lines stand above the first row: two in online files, three in
        // tables.
        Files::Write(source.path, WithCell(source.text, file.starts_with("online") ? 2 : 3, column, value));
        // Stays empty when the jobs raise nothing, and the caller's pattern then fails to match.
        std::string complaint;
        try {
            TableJobs(sources.Path());
        } catch (const std::runtime_error& error) {
            complaint = error.what();
        }
        // The exception has been caught by now, so the good text returns after a refused bake too.
        Files::Write(source.path, source.text);
        return complaint;
    }

    static std::string WithCell(std::string text, int line, std::string_view column, std::string_view value) {
        // Gives the position just past the count-th mark, or `from` itself for a count of 0. The
        // marks must exist: a failed find gives npos, and adding 1 wraps it to 0.
        const auto after = [&](char mark, int count, size_t from = 0) {
            while (count-- > 0) from = text.find(mark, from) + 1;
            return from;
        };
        const size_t names = after('\n', 1);
        // The commas before the name give the index: in ID,grailNum one comma precedes grailNum,
        // so its index is 1. The name is matched as plain text, and the first place it appears on
        // decides.
        const int columnIndex = std::count(&text[names], &text[text.find(column, names)], ',');
        const size_t cell = after(',', columnIndex, after('\n', line));
        // The cell ends at the next comma or line break, so the last column works too. List
        // entries are split by | and stay within one cell.
        return text.replace(cell, text.find_first_of(",\n", cell) - cell, value);
    }

    TemporaryFolder sources;
};

TEST_F(TableRules, ASlipThatWouldBreakTheGameFailsTheBake) {
    const struct {
        const char *file, *column, *value, *complaint;
    } slips[] = {
        {"tables/DiceSummaryBean.csv", "detectType", "DETECT_STRONG", "never find the die a target"},
        {"tables/DiceSummaryBean.csv", "attackType", "AFFECT_SUPPORT", "support dice never do"},
        {"tables/DiceSummaryBean.csv", "attackSpdBaseLvUp", "-0.5", "interval must stay above 0"},
        {"tables/SkillBean.csv", "paramLvUp", "1|1", "each list must have 1 entries"},
        {"tables/SkillBean.csv", "paramUpgradeUp", "-50", "parameter 0 must never fall below 0"},
        {"tables/DiceCostBean.csv", "chipCostLvUp", "1", "level 1 costs no chips"},
        {"tables/MonsterTypeDataBean.csv", "hpParam0", "0.001", "never come out 0"},
        {"tables/PassRewardBean.csv", "GiftID2", "7", "GiftBean has no id 7"},
        {"tables/TreasureBox22Bean.csv", "NormalNum", "1", "two chips for each kind"},
        {"tables/TreasureBox22Bean.csv", "RandomNormalTypeNum", "8", "fit the reward summary"},
        {"tables/TreasureBox25Bean.csv", "NormalType", "DICE_GUN", "not of this rarity"},
        {"tables/TaskCellFirstDailyBean.csv", "taskItemId", "20", "can meet this taskItemId"},
        {"tables/TaskAwardsBean.csv", "giftID2", "40018", "must be gold and diamonds"},
        {"tables/DailyShopBean.csv", "consumesType", "Coin", "gold and diamonds are Free"},
        {"online/PVPGuards.csv", "crt_max", "150", "rising factors"},
        {"online/BattleNewRivalPvP.csv", "config_id", "101", "config_id is taken"},
        {"online/BattleNewRivalPvE.csv", "dices", "0|1|2|3|3", "five different kinds"},
        {"online/AIBuySequence.csv", "dices", "DICE_STAR", "not in the formation's deck"},
    };
    for (const auto& [file, column, value, complaint] : slips) {
        EXPECT_THAT(ComplaintAbout(file, column, value),
                    ContainsRegex(fmt::format("{}:[34]: [^\n]*{}", file, complaint)));
    }
}

TEST(BakedTables, NamesInTheSourcesReachTheGameAsNumbers) {
    const TreasureBoxBean* chest = ConfigHelper::GetConfig<TreasureBoxBean>(0, TreasureBoxBean::kFirstPieceChests);
    EXPECT_EQ(chest->NormalType, std::vector{ToInt(DiceEnum::DICE_POISON)});
    EXPECT_EQ(ConfigHelper::GetConfig<TaskCellBean>(0, TaskCellBean::kFirstDaily)->taskType, TaskType::DiceMerge);
    // Asks for a row with one number and then a list of at least two, such as 5,1|2, and for no
    // DICE_ name left anywhere.
    EXPECT_THAT(AESUtil::Decrypt(Resources::Read("Config/Online/AIBuySequence").value()),
                AllOf(ContainsRegex("\n[0-9]+,[0-9]+(\\|[0-9]+)+\n"), testing::Not(HasSubstr("DICE_"))));
}

}  // namespace
