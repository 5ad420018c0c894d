/*
 * Reads the tables of computer players from CSV text and picks an opponent near the player's
 * trophies. Each table is paired with a reader, and the same reader serves the download and the
 * later lookups, so a text that passes the one also passes the other. A reader throws at a row it
 * cannot accept, which keeps a bad download out of the cache and makes a lookup turn to the
 * shipped copy. Apart from the two rival counts, nothing that is read here is kept.
 */
#include "ai/matching/SpecialOpponentConfig.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/core.h>

#include "ai/matching/OpponentTable.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Preferences.h"
#include "framework/collections/ListExtension.h"

namespace {

constexpr OpponentTable kPvpNewRivals{"BattleNewRivalPvP", "config_battlenewrival_pvp"};
constexpr OpponentTable kPveNewRivals{"BattleNewRivalPvE", "config_battlenewrival_pve"};
constexpr OpponentTable kPartnerWeights{"AIPlayerPVEMatch", "config_aiplayermatch_pve", ""};
constexpr OpponentTable kStrongPartners{"AIPlayerPVEConfigHigh", "config_aiplayerpveconfig_high"};
constexpr OpponentTable kWeakPartners{"AIPlayerPVEConfigLow", "config_aiplayerpveconfig_low"};
constexpr OpponentTable kGuards{"PVPGuards", "config_pvp_guards"};
constexpr OpponentTable kSweets{"PVPSweets", "config_pvp_sweets"};

// Where earlier versions cached their tables.
constexpr std::string_view kRetiredKeys[] = {"config_pvp_newreval", "config_pvp_newreval_c", "config_pve_newreval"};

// Takes the fields that are single numbers. For the two vector types the overloads below win, as a
// plain function is preferred to an equally good template.
template <class Number>
void ReadCell(const std::string& cell, Number& field) {
    field = OpponentTable::NumberIn<Number>(cell);
}

void ReadCell(const std::string& cell, std::vector<uint8_t>& field) {
    field = OpponentTable::BytesIn(cell);
}

void ReadCell(const std::string& cell, std::vector<DiceEnum>& field) {
    field = OpponentTable::KindsIn(cell);
}

// From the first cell on, one for each field.
void ReadCells(const CsvUtil::Row& row, auto&... fields) {
    // Readers that give DataRows a minimum have already lost their short rows. CSV2GuardSweet
    // gives none, so there a short row throws and rejects the whole table.
    if (row.size() < sizeof...(fields)) throw OpponentTableError("a row is too short");
    // The fold runs from left to right, so the order of the arguments must be the order of the
    // columns.
    auto cell = row.begin();
    (ReadCell(*cell++, fields), ...);
}

// Turns a factor into whole percent, cutting off the rest: 1.5 gives 150 and 1.257 gives 125. The
// range is tested before the cast, because converting a float that does not fit the integer type
// is undefined.
uint16_t PercentOf(float factor) {
    const float percent = factor * 100;
    if (percent < 0 || percent > std::numeric_limits<uint16_t>::max()) {
        throw OpponentTableError(fmt::format("{} is no critical factor", factor));
    }
    return static_cast<uint16_t>(percent);
}

bool HasWholeDeck(const AIFormation& formation) {
    // Both lists must reach the deck size before the next line steps that far into the kinds.
    // Entries beyond it are ignored.
    if (std::min(std::ssize(formation.dices), std::ssize(formation.dice_lvs)) < AIFormation::kDeckSize) return false;
    const std::set<DiceEnum> kinds(formation.dices.begin(), formation.dices.begin() + AIFormation::kDeckSize);
    // The set drops duplicates, so its size is right only if all kinds of the deck differ. The
    // enumerator test catches numbers that KindsIn has cast without looking.
    return kinds.size() == AIFormation::kDeckSize && std::ranges::all_of(kinds, IsEnumerator<DiceEnum>);
}

// A table that merely parses would be cached, and then spoil every match that draws the bad row.
void RequirePlayable(const AIFormation& formation) {
    // Equal ends are a valid range, which CSV2GuardSweet relies on for its single trophy column.
    if (!HasWholeDeck(formation) || formation.crt_min > formation.crt_max ||
        formation.grail_min > formation.grail_max || formation.operate_time <= 0) {
        throw OpponentTableError(fmt::format("formation {} cannot play", formation.config_id));
    }
}

void RequireRowToDraw(const auto& rows) {
    if (rows.empty()) throw OpponentTableError("the table has no row to draw");
}

// The rows are dropped: reading them only proves that the table may be cached.
void FetchAndCheck(const OpponentTable& table, auto reader) {
    table.Fetch({kUnowned, [reader](const std::string& text) { reader(text); }});
}

}  // namespace

void SpecialOpponentConfig::OnInit() {
    for (const std::string_view key : kRetiredKeys) Preferences::DeleteKey(key);
}

void SpecialOpponentConfig::FetchOnlineConfig() {
    // The setter may run after this function has returned. That works because count refers to the
    // member itself and not to a local variable.
    const auto countInto = [this](int& count) -> Action<const std::string&> {
        // The count is assigned only after the whole text has been read, so a text that throws
        // leaves the earlier count in place.
        return {this, [&count](const std::string& text) { count = static_cast<int>(Csv2AIFormation(text).size()); }};
    };
    kPvpNewRivals.Fetch(countInto(pvpNewRivalCount));
    kPveNewRivals.Fetch(countInto(pveNewRivalCount));
    FetchAndCheck(kPartnerWeights, Csv2PVEMatch);
    FetchAndCheck(kStrongPartners, Csv2AIFormationPVE);
    FetchAndCheck(kWeakPartners, Csv2AIFormationPVE);
    FetchAndCheck(kGuards, CSV2GuardSweet);
    FetchAndCheck(kSweets, CSV2GuardSweet);
}

std::vector<AIFormation> SpecialOpponentConfig::GetPVPNewRivalAll() const {
    return kPvpNewRivals.Load(Csv2AIFormation);
}

std::vector<AIFormation> SpecialOpponentConfig::GetPVENewRivalAll() const {
    return kPveNewRivals.Load(Csv2AIFormation);
}

std::vector<AIFormation> SpecialOpponentConfig::GetPVPGuardAll() const {
    return kGuards.Load(CSV2GuardSweet);
}

std::vector<AIFormation> SpecialOpponentConfig::GetPVPSweetsAll() const {
    return kSweets.Load(CSV2GuardSweet);
}

std::vector<AIFormationPVE> SpecialOpponentConfig::GetPVEFormationHigh() const {
    return kStrongPartners.Load(Csv2AIFormationPVE);
}

std::vector<AIFormationPVE> SpecialOpponentConfig::GetPVEFormationLow() const {
    return kWeakPartners.Load(Csv2AIFormationPVE);
}

std::vector<PVEMatch> SpecialOpponentConfig::GetPVEMatch() const {
    return kPartnerWeights.Load(Csv2PVEMatch);
}

AIFormation SpecialOpponentConfig::GetPVPAIPlayer(const std::vector<AIFormation>& configs, int userGrail) {
    // Taking the minimum of an empty range is undefined, so this has to come first.
    RequireRowToDraw(configs);
    // Starting from the lowest row makes sure that at least one row matches the band, even for a
    // player below all of them.
    int band = std::ranges::min(configs, {}, &AIFormation::grail_min).grail_min;
    for (const AIFormation& config : configs) {
        // With rows at 0, 500 and 1000, a player at 800 gets the band 500. A player at exactly 500
        // gets 0, because the comparison is strict.
        if (config.grail_min < userGrail) band = std::max(band, config.grail_min);
    }
    // The draw is among the rows that share the band. The chosen row is a copy, so moving its
    // trophies leaves the table as it was.
    AIFormation chosen = GetRandomItem(configs, [band](const AIFormation& config) { return config.grail_min == band; });
    chosen.SetGrailAround(userGrail);
    return chosen;
}

std::vector<AIFormation> SpecialOpponentConfig::Csv2AIFormation(const std::string& text) {
    constexpr size_t kColumns = 9;
    std::vector<AIFormation> formations;
    // The order of the rows matters: GetPVPNewRival and GetPVENewRival use the number of battles
    // as the index.
    for (const CsvUtil::Row& row : OpponentTable::DataRows(text, kColumns)) {
        AIFormation& to = formations.emplace_back();
        ReadCells(row, to.config_id, to.dices, to.dice_lvs, to.crt_min, to.crt_max, to.grail_min, to.grail_max,
                  to.mistake_rate, to.operate_time);
        RequirePlayable(to);
    }
    // Unlike the other readers, this one accepts a table without rows. The rival count is then 0,
    // and no number of battles is below it.
    return formations;
}

std::vector<AIFormation> SpecialOpponentConfig::CSV2GuardSweet(const std::string& text) {
    constexpr size_t kChanceCell = 8;
    std::vector<AIFormation> formations;
    for (const CsvUtil::Row& row : OpponentTable::DataRows(text)) {
        AIFormation& to = formations.emplace_back();
        float crtMin = 0;
        float crtMax = 0;
        ReadCells(row, to.config_id, to.dices, to.dice_lvs, crtMin, crtMax, to.grail_min, to.mistake_rate,
                  to.operate_time);
        // This table holds the critical values as factors, while the formation keeps percent.
        to.crt_min = PercentOf(crtMin);
        to.crt_max = PercentOf(crtMax);
        to.grail_max = to.grail_min;
        // The chance is optional. A row of eight values still has a cell at this index, the extra
        // empty one at its end, so the test for an empty cell keeps that from being parsed.
        if (row.size() > kChanceCell && !row[kChanceCell].empty()) ReadCell(row[kChanceCell], to.crt_chance);
        RequirePlayable(to);
    }
    RequireRowToDraw(formations);
    return formations;
}

std::vector<AIFormationPVE> SpecialOpponentConfig::Csv2AIFormationPVE(const std::string& text) {
    constexpr size_t kColumns = 11;
    std::vector<AIFormationPVE> formations;
    for (const CsvUtil::Row& row : OpponentTable::DataRows(text, kColumns)) {
        AIFormationPVE& to = formations.emplace_back();
        ReadCells(row, to.config_id, to.player_lv, to.dices, to.dice_lvs, to.dice_min_lv, to.crt_min, to.crt_max,
                  to.grail_min, to.grail_max, to.mistake_rate, to.operate_time);
        // Covers the fields shared with AIFormation; player_lv and dice_min_lv only have to parse.
        RequirePlayable(to);
    }
    RequireRowToDraw(formations);
    return formations;
}

std::vector<PVEMatch> SpecialOpponentConfig::Csv2PVEMatch(const std::string& text) {
    constexpr size_t kColumns = 2;
    std::vector<PVEMatch> matches;
    for (const CsvUtil::Row& row : OpponentTable::DataRows(text, kColumns)) {
        PVEMatch& to = matches.emplace_back();
        ReadCells(row, to.player_lv, to.form_weight);
    }
    // These rows hold no deck, so having at least one of them is the only demand beyond parsing.
    RequireRowToDraw(matches);
    return matches;
}
