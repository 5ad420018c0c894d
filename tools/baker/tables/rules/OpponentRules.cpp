/*
 * Checks the computer opponents: their skills, critical damage, decks, dice levels and buy
 * sequences, and the odds in gameconfig.json. Some tables are beans read through TableSet, others
 * are CSV files from the online folder, read by OnlineTable against a fixed list of columns. The
 * checks share the Decks map, which the everyday rivals start and each formation table extends.
 * Buy sequences are checked against that map, so they must come after all the formation tables.
 */
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/beans/AIPlayerCriticallevelBean.h"
#include "app/config/beans/AIPlayerIntellevelBean.h"
#include "app/config/beans/AIPlayerPVPConfigBean.h"
#include "baker/core/Source.h"
#include "baker/tables/OnlineTable.h"
#include "baker/tables/rules/Rules.h"

namespace {

using Deck = std::vector<DiceEnum>;
// Every formation's deck by its id; the ids of all opponent tables are one space.
using Decks = std::map<int, Deck>;

constexpr size_t kDeckSize = 5;
constexpr int kWhole = 100;
// Below this, critical damage must be a factor; from it on, a percentage.
constexpr float kLeastPercentage = 100;

constexpr std::string_view kDeckRule = "a deck is five different kinds";
constexpr std::string_view kSkillRule = "mistakes are at most 100 per cent, and a move takes time";

// Describes one online formation file. The columns also pick the rules: CheckFormations compares
// them with the streak and partner layouts to know which cells a row has.
struct FormationTable {
    std::string_view name;
    // The game reads the cells by position.
    std::string_view columns;
    bool hasCriticalFactors = false;
};

constexpr std::string_view kRivalColumns =
    "config_id,dices,dice_lvs,crt_min,crt_max,grail_min,grail_max,mistake_rate,operate_time";
constexpr std::string_view kPartnerColumns =
    "config_id,player_lv,dices,dice_lvs,dice_min_lv,crt_min,crt_max,grail_min,grail_max,mistake_rate,operate_time";
constexpr std::string_view kStreakColumns =
    "config_id,dices,dice_lvs,crt_min,crt_max,grail,mistake_rate,operate_time,crt_chance";

constexpr FormationTable kFormationTables[] = {
    {"BattleNewRivalPvP", kRivalColumns},       {"BattleNewRivalPvE", kRivalColumns},
    {"AIPlayerPVEConfigHigh", kPartnerColumns}, {"AIPlayerPVEConfigLow", kPartnerColumns},
    {"PVPGuards", kStreakColumns, true},        {"PVPSweets", kStreakColumns, true},
};

bool IsDeck(const Deck& deck) {
    // The set drops duplicates, so its size reaches 5 only if all the dice differ; 1, 2, 3, 4, 4
    // leaves 4.
    return deck.size() == kDeckSize && std::set(deck.begin(), deck.end()).size() == kDeckSize &&
           std::ranges::all_of(deck, IsEnumerator<DiceEnum>);
}

bool IsDiceLevel(int level) {
    return level >= 1 && level <= GameConfig::MAX_LV;
}

void CheckSkills(const Table<AIPlayerIntellevelBean>& skills) {
    for (const AIPlayerIntellevelBean& row : skills)
        skills.Require(row, row.Misstake <= kWhole && row.Operate > 0, kSkillRule);
}

void CheckCriticalRanges(const Table<AIPlayerCriticallevelBean>& ranges) {
    ranges.Require(ranges[0], ranges[0].level == 1, "the first row is level 1");
    // Starting from 0 lets a first level of 1 pass the rise check.
    int previous = 0;
    for (const AIPlayerCriticallevelBean& row : ranges) {
        // exchange gives back the level of the row before and stores this one for the next, so 1,
        // 5, 9 pass and 1, 5, 5 fails at the third row.
        ranges.Require(row, row.level > std::exchange(previous, row.level), "the levels must rise");
        ranges.Require(row, row.min >= kLeastPercentage && row.min <= row.max, "min and max are rising percentages");
    }
}

Decks CheckEverydayRivals(const Table<AIPlayerPVPConfigBean>& rivals, const Table<AIPlayerIntellevelBean>& skills) {
    Decks decks;
    rivals.Require(!rivals.empty(), "there must be a row");
    RequireUniqueIds(rivals, &AIPlayerPVPConfigBean::id);
    for (const AIPlayerPVPConfigBean& row : rivals) {
        rivals.Require(row, IsDeck(row.dices), kDeckRule);
        rivals.Require(row, IsDiceLevel(row.dice_min_lv), "there is no such dice level");
        // CanDraw wants one weight for each level, none negative and at least one above 0: two
        // levels with weights 0 and 30 pass, with 0 and 0 they fail.
        rivals.Require(row, CanDraw(row.intel_lv, row.intel_lv_prob), "each intel_lv needs a weight");
        for (const int level : row.intel_lv) rivals.RequireId(row, level, skills, &AIPlayerIntellevelBean::Intellevel);
        decks[row.id] = row.dices;
    }
    return decks;
}

void CheckCriticalCells(const OnlineTable::Row& row, bool areFactors) {
    // The same columns hold two units. Factors go from 1 up to but not including 100, so 1.5 to 2
    // passes and 150 to 200 does not; percentages start at 100, so there 150 to 200 passes.
    if (areFactors) {
        const auto least = row.Get<float>("crt_min");
        const auto most = row.Get<float>("crt_max");
        row.Require(1 <= least && least <= most && most < kLeastPercentage, "crt_min and crt_max are rising factors");
        // An empty cell passes without being read as a number.
        row.Require(row.Cell("crt_chance").empty() || row.Get<float>("crt_chance") <= 1, "crt_chance is a fraction");
    } else {
        const auto least = row.Get<uint16_t>("crt_min");
        row.Require(kLeastPercentage <= least && least <= row.Get<uint16_t>("crt_max"),
                    "crt_min and crt_max are rising percentages");
    }
}

void CheckFormations(const OnlineTable& table, const FormationTable& layout, Decks& decks) {
    for (const OnlineTable::Row& row : table.Rows()) {
        const Deck deck = row.List<DiceEnum>("dices");
        const auto levels = row.List<uint8_t>("dice_lvs");
        // emplace keeps the deck already stored and returns false if the id was used by an
        // everyday rival, an earlier table or an earlier row.
        row.Require(decks.emplace(row.Get<int>("config_id"), deck).second, "this config_id is taken");
        row.Require(IsDeck(deck), kDeckRule);
        row.Require(levels.size() == kDeckSize && std::ranges::all_of(levels, IsDiceLevel), "each die needs a level");
        row.Require(row.Get<uint8_t>("mistake_rate") <= kWhole && row.Get<float>("operate_time") > 0, kSkillRule);
        CheckCriticalCells(row, layout.hasCriticalFactors);
        // Streak rows have one grail column and the other layouts a range in two, so a cell is
        // asked for only where its layout lists it.
        if (layout.columns == kStreakColumns) {
            row.Require(row.Get<int>("grail") >= 0, "trophies are never negative");
        } else {
            row.Require(row.Get<int>("grail_min") <= row.Get<int>("grail_max"), "grail_min exceeds grail_max");
        }
        if (layout.columns == kPartnerColumns) {
            row.Require(row.Get<uint8_t>("player_lv") > 0 && IsDiceLevel(row.Get<uint8_t>("dice_min_lv")),
                        "there is no such level");
        }
    }
}

void CheckPartnerWeights(const OnlineTable& table) {
    constexpr size_t kPartnerSorts = 3;
    int previous = 0;
    for (const OnlineTable::Row& row : table.Rows()) {
        const int level = row.Get<uint8_t>("player_lv");
        row.Require(level > std::exchange(previous, level), "the levels must rise");
        // The array only supplies the number of options; CanDraw reads its size and not its zeros.
        row.Require(CanDraw(std::array<int, kPartnerSorts>(), row.List<uint8_t>("form_weight")),
                    "there are three weights");
    }
}

void CheckBuySequences(const OnlineTable& table, const Decks& decks) {
    std::set<int> ids;
    for (const OnlineTable::Row& row : table.Rows()) {
        const int id = row.Get<int>("config_id");
        // This test has to come before decks.at below, which throws for an unknown id.
        row.Require(decks.contains(id), "there is no such formation");
        row.Require(ids.insert(id).second, "this formation already has a sequence");
        for (const DiceEnum kind : row.List<DiceEnum>("dices")) {
            row.Require(std::ranges::count(decks.at(id), kind) > 0, EnumName(kind) + " is not in the formation's deck");
        }
    }
}

void CheckStreakOdds(const Source& source) {
    // With exceptions turned off, broken JSON gives a discarded value that contains nothing, so it
    // ends in the BakeError for the first place.
    const auto config = nlohmann::json::parse(source.text, nullptr, false);
    for (const std::string number : {"guard/num", "guard/prob", "sweet/num", "sweet/prob"}) {
        const nlohmann::json::json_pointer place("/pvp_config/" + number);
        // Only whole numbers without a minus sign are unsigned here, so -1 and 0.5 are refused
        // before the comparison with 100.
        if (config.contains(place) && config[place].is_number_unsigned() && config[place] <= kWhole) continue;
        throw BakeError(source.path, 1, place.to_string() + " must be a number from 0 to 100");
    }
}

}  // namespace

void CheckOpponentTables(TableSet& tables) {
    const auto skills = tables.Read<AIPlayerIntellevelBean>();
    CheckSkills(skills);
    CheckCriticalRanges(tables.Read<AIPlayerCriticallevelBean>());
    Decks decks = CheckEverydayRivals(tables.Read<AIPlayerPVPConfigBean>(), skills);

    const std::filesystem::path online = tables.Sources() / "online";
    const auto read = [&](std::string_view name, std::string_view columns) {
        return OnlineTable(Source::Read(online / fmt::format("{}.csv", name)), columns);
    };
    for (const FormationTable& layout : kFormationTables)
        CheckFormations(read(layout.name, layout.columns), layout, decks);
    CheckPartnerWeights(read("AIPlayerPVEMatch", "player_lv,form_weight"));
    CheckBuySequences(read("AIBuySequence", "config_id,dices"), decks);
    CheckStreakOdds(Source::Read(online / "gameconfig.json"));
}
