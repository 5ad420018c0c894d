#pragma once

#include <deque>

#include "app/enums/DiceEnum.h"
#include "app/number/BigInt.h"

class Fighter;

// The damage that one kind of a deck has dealt. Its means run over the last ten seconds in which its side dealt any.
class DPSCell {
public:
    DiceEnum diceEnum{};
    // The mean damage a second, and the same for each pip of the kind on the board.
    BigInt lastDPS = 0;
    BigInt dpsPerMergeLv = 0;
    // In the open second, in the best second, and in all closed seconds.
    BigInt curDPS = 0;
    BigInt maxDPS = 0;
    BigInt totalDamage = 0;

    // Takes the open second into the means; the kind has `totalMergeLv` pips on the board by now.
    void Sample(int totalMergeLv);

    BigInt GetPerMergeLvDPS(int mergeLv) const { return dpsPerMergeLv * mergeLv; }
    // The damage a second that one more power-up of the kind would add.
    BigInt GetPowerupEarn(const Fighter* fighter) const;

private:
    int mergeLvStartInSecond = 0;
    int mergeLvEndInSecond = 0;
    std::deque<BigInt> lastDPSQueue;
    std::deque<BigInt> lastdpsPerMergeLvQueue;
};
