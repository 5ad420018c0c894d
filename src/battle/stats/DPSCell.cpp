/*
 * Keeps one kind's sliding means of damage, per second and per pip, and estimates what a power-up
 * would add.
 */
#include "battle/stats/DPSCell.h"

#include "app/number/BigIntExtension.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/stats/DPSGroup.h"

namespace {

BigInt MeanWith(std::deque<BigInt>& samples, const BigInt& newest) {
    samples.push_back(newest);
    // The eleventh sample pushes out the first; until then the mean runs over the few there are.
    if (std::ssize(samples) > DPSGroup::TIME_AVG_DPS) samples.pop_front();
    return BigIntExtension::Average(samples);
}

}  // namespace

void DPSCell::Sample(int totalMergeLv) {
    lastDPS = MeanWith(lastDPSQueue, curDPS);
    mergeLvEndInSecond = totalMergeLv;
    const float meanMergeLv = static_cast<float>(mergeLvStartInSecond + mergeLvEndInSecond) * 0.5f;
    // Pips may change within the second, so their mean counts: 4 at the start and 6 at the end
    // make 5, and 500 damage gives 100 a pip. With no pips the old mean stands, which also avoids
    // dividing by zero.
    if (meanMergeLv > 0) dpsPerMergeLv = MeanWith(lastdpsPerMergeLvQueue, curDPS * (1 / meanMergeLv));
    mergeLvStartInSecond = totalMergeLv;
}

BigInt DPSCell::GetPowerupEarn(const Fighter* fighter) const {
    BigInt gain = 0;
    if (!fighter) return gain;
    for (const DiceGo* die : fighter->diceGos) {
        if (die->diceEnum == diceEnum) gain += die->CalcuDPSIncreForUpgrade();
    }
    return gain;
}
