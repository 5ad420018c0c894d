#pragma once

#include <deque>
#include <set>
#include <string>

#include "app/enums/DiceEnum.h"
#include "framework/core/Singleton.h"

// The table of the dice that some computer players buy first, in place of random ones.
class AIBuySequence : public Singleton<AIBuySequence> {
public:
    void FetchConfig();
    // Takes note of the table's ids. Throws, and changes nothing, when it cannot be read or has an id twice.
    void BuySequenceCheck(const std::string& text);

    // Empty for a formation that has no sequence.
    std::deque<DiceEnum> GetBuySequence(int config_id) const;

private:
    std::set<int> config_id_set;
};
