/*
 * Writes the chest odds as one HTML page, a folding table for each kind of chest that has data.
 * Chest rows come from the TableSet and become table rows, with one cell for each rarity, worded
 * by DescribeSlot. Names are looked up in `texts` by number, with at(), so a missing text stops
 * the bake instead of leaving a gap.
 */
#include "baker/tables/ChestOddsPage.h"

#include <numeric>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "TextId.h"
#include "app/config/beans/TreasureBoxBean.h"
#include "app/enums/TreasureBoxEnum.h"
#include "baker/tables/TableSet.h"

namespace {

using Texts = std::map<int, std::string>;

constexpr std::string_view kPageHead = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Pipguard: chest odds</title>
<style>
body { max-width: 60em; margin: 2em auto; padding: 0 1em; background: #1d1846; color: #fff; font-family: sans-serif; }
summary { padding: .5em 0; color: #ffc742; font-weight: bold; cursor: pointer; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: .3em .6em; border-bottom: 1px solid #3d3680; text-align: left; }
</style>
<h1>Chest odds</h1>
<p>What a chest holds depends on your player level. Each rarity is rolled by itself. Unless kinds are named, every kind
of the rarity is equally likely; chips for several kinds are shared out about evenly. A die's first chip unlocks it.</p>
)";

// As in "Ember (50%) or Frost (50%)", where the shares add up to `chance`.
std::string ListOdds(std::span<const int> kinds, std::span<const int> weights, double chance, const Texts& texts) {
    // The weights are relative: 1 and 3 with a chance of 60 give 15% and 45%. Their sum must not
    // be 0, and there must be a weight for each kind.
    const int total = std::reduce(weights.begin(), weights.end());
    std::vector<std::string> entries;
    entries.reserve(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        // `chance` is a double, so the division keeps its fraction; three significant digits are
        // shown. The kinds serve directly as text numbers.
        entries.push_back(fmt::format("{} ({:.3g}%)", texts.at(kinds[i]), chance * weights[i] / total));
    }
    return fmt::to_string(fmt::join(entries, " or "));
}

// The order of the checks matters: 0 and spread slots are dealt with first, then a positive num is
// a fixed amount of one weighted kind. What remains has a negative num, and reads its first entry
// differently from the others.
std::string DescribeSlot(const TreasureBoxBean::Slot& slot, const Texts& texts) {
    constexpr int kPerCent = 100;
    if (slot.num == 0) return "none";
    if (slot.IsSpread()) {
        return fmt::format("{} of {} kind{}", slot.num, slot.randomTypeNum, slot.randomTypeNum > 1 ? "s" : "");
    }
    if (slot.num > 0) return fmt::format("{} of {}", slot.num, ListOdds(slot.types, slot.probs, kPerCent, texts));
    if (slot.types.size() == 1) return fmt::format("1 ({}%)", slot.probs.front());
    // The first entry is not listed, and its number is taken from 100 to leave the chance that the
    // others share. With probs 40, 1, 2 the two listed kinds get 60 * 1 / 3 = 20% and 60 * 2 / 3 =
    // 40%.
    return "1 of " + ListOdds(std::span(slot.types).subspan(1), std::span(slot.probs).subspan(1),
                              kPerCent - slot.probs.front(), texts);
}

std::string DescribeChest(std::string_view title, std::string_view rankLabel, const Table<TreasureBoxBean>& chest,
                          const Texts& texts) {
    // HTML allows the end tags of rows and cells to be left out, so none are written here or
    // below.
    std::string html = fmt::format("<details><summary>{}</summary><table>\n<tr><th>{}<th>Gold", title, rankLabel);
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        // Relies on the rarity texts being numbered in the order of RareEnum, starting at
        // RarityNormal.
        html += fmt::format("<th>{} chips", texts.at(ToInt(TextId::RarityNormal) + ToInt(rarity)));
    }
    for (const TreasureBoxBean& row : chest) {
        html += fmt::format("\n<tr><td>{}<td>{}", row.Rank, row.GoldNum);
        // Goes through the rarities in the same order as the headings above, which keeps each cell
        // under its own column.
        for (const RareEnum rarity : EnumValues<RareEnum>()) html += "<td>" + DescribeSlot(row.SlotOf(rarity), texts);
    }
    return html + "\n</table></details>\n";
}

}  // namespace

std::string WriteChestOddsPage(TableSet& tables, const Texts& texts) {
    std::string page(kPageHead);
    // A chest's number picks both its table and its name, so the chest texts must follow GoldChest
    // in the order of TreasureBoxEnum. Kinds without a table are left off the page.
    for (const TreasureBoxEnum kind : EnumValues<TreasureBoxEnum>()) {
        const std::string variant = std::to_string(ToInt(kind));
        if (!tables.Has<TreasureBoxBean>(variant)) continue;
        const std::string& name = texts.at(ToInt(TextId::GoldChest) + ToInt(kind));
        page += DescribeChest(name, "Level", tables.Read<TreasureBoxBean>(variant), texts);
    }
    // This table is read without asking Has first. Its Rank column counts chests rather than
    // player levels, hence the other label.
    const auto firstChests = tables.Read<TreasureBoxBean>(TreasureBoxBean::kFirstPieceChests);
    return page + DescribeChest("Your first two Piece Chests", "Chest", firstChests, texts) + "</html>\n";
}
