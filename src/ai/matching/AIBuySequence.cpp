/*
 * Reads a table of formation ids and the dice to buy for each. BuySequenceCheck notes which ids a
 * fetched table holds, and GetBuySequence loads the table only for a noted id. Until a table has
 * passed the check, every formation gets an empty sequence.
 */
#include "ai/matching/AIBuySequence.h"

#include <map>

#include <fmt/core.h>

#include "ai/matching/OpponentTable.h"

namespace {

constexpr OpponentTable kBuySequences{"AIBuySequence", "config_aibuysequence"};

std::map<int, std::vector<DiceEnum>> ReadBuySequences(const std::string& text) {
    std::map<int, std::vector<DiceEnum>> sequences;
    for (const CsvUtil::Row& row : OpponentTable::DataRows(text, 2)) {
        // A row without an id or without dice counts as no sequence, not as an error.
        if (row[0].empty() || row[1].empty()) continue;
        const int id = OpponentTable::NumberIn<int>(row[0]);
        if (!sequences.emplace(id, OpponentTable::KindsIn(row[1])).second) {
            throw OpponentTableError(fmt::format("formation {} has two buy sequences", id));
        }
    }
    return sequences;
}

}  // namespace

void AIBuySequence::FetchConfig() {
    kBuySequences.Fetch({this, &AIBuySequence::BuySequenceCheck});
}

void AIBuySequence::BuySequenceCheck(const std::string& text) {
    // Parsing comes before the clearing, so a table that throws leaves the old ids in place.
    const auto sequences = ReadBuySequences(text);
    config_id_set.clear();
    for (const auto& [id, kinds] : sequences) config_id_set.insert(id);
}

std::deque<DiceEnum> AIBuySequence::GetBuySequence(int config_id) const {
    if (!config_id_set.contains(config_id)) return {};
    const std::vector<DiceEnum> kinds = kBuySequences.Load(ReadBuySequences)[config_id];
    return {kinds.begin(), kinds.end()};
}
