/*
 * Keeps the viruses of a lane in order and answers who is in front, who is strongest and whether
 * the side is about to be overrun. Adding appends at the end; CompareVirusDanger then restores
 * both orders and updates the front distance that IsOverrun reads.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "ai/analysis/FighterAIAnalyze.h"
#include "app/number/BigIntExtension.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/HitPointTags.h"
#include "battle/screens/views/FighterView.h"

namespace {

// An insertion sort: from one frame to the next a lane hardly changes, and equals must not trade places.
template <class Key>
void SortLargestFirst(std::vector<Ref<VirusGo>>& viruses, Key VirusGo::*key) {
    for (size_t next = 1; next < viruses.size(); ++next) {
        // The strict comparison stops at equals. For 5, 9, 9 the 5 moves back one place per round,
        // and the two nines keep their order.
        for (size_t i = next; i > 0 && (*viruses[i - 1]).*key < (*viruses[i]).*key; --i) {
            std::swap(viruses[i - 1], viruses[i]);
        }
    }
}

VirusGo* StrongestOf(const std::vector<Ref<VirusGo>>& viruses, auto isWanted) {
    VirusGo* strongest = nullptr;
    for (VirusGo* virus : viruses) {
        // Of several with equal hit points the first in the list wins.
        if (isWanted(*virus) && (!strongest || virus->HP > strongest->HP)) strongest = virus;
    }
    return strongest;
}

}  // namespace

void Fighter::AddVirusEnermy(VirusGo& enermy) {
    outMonster->monsters.push_back(enermy);
    if (isUseHPCompare) enermyMonsterHPSort.push_back(enermy);
    analyze->AddVirus(enermy);
}

void Fighter::RemoveVirusEnermy(VirusGo& enermy) {
    std::erase(outMonster->monsters, &enermy);
    // Does nothing for a deck that does not use this list.
    std::erase(enermyMonsterHPSort, &enermy);
    analyze->RemoveVirus(enermy);
}

void Fighter::CompareVirusDanger() {
    SortLargestFirst(outMonster->monsters, &VirusGo::movedDistance);
    SortLargestFirst(enermyMonsterHPSort, &VirusGo::HP);
    frontVirusDis = Lane().empty() ? 0 : Lane().front()->movedDistance;
    HitPointTags::Space(Lane());
}

std::vector<VirusGo*> Fighter::GetMostDangerEnermys(int nums) const {
    // Clamped to the lane: asking for 5 of 3 viruses gives 3, and a negative number gives none.
    return {Lane().begin(), Lane().begin() + std::clamp(nums, 0, static_cast<int>(Lane().size()))};
}

VirusGo* Fighter::GetMaxHPEnemy() const {
    // The sorted list answers at once but may be a frame old; without it the lane is searched.
    if (!enermyMonsterHPSort.empty()) return enermyMonsterHPSort.front();
    return StrongestOf(Lane(), [](const VirusGo&) { return true; });
}

VirusGo* Fighter::GetMaxHPEnemy(MonsterEnum monsterEnum) const {
    return StrongestOf(Lane(), [monsterEnum](const VirusGo& virus) { return virus.monsterEnum == monsterEnum; });
}

bool Fighter::IsOverrun(std::span<const Ref<VirusGo>> viruses, const BigInt& dps) const {
    constexpr float kAlarmingShareOfLane = 0.6f;
    // On a path of length 10, a front virus beyond 6 is enough, whatever the damage.
    if (frontVirusDis > kAlarmingShareOfLane * view->maxPathDistance) return true;

    float secondsLeft = std::numeric_limits<float>::infinity();
    for (const VirusGo* virus : viruses) secondsLeft = std::min(secondsLeft, virus->LeftTimeStarToEnd());
    // Nobody is on the way.
    if (std::isinf(secondsLeft)) return false;
    // All hit points are set against the time of the first arrival: 500 hit points against 100 a
    // second with 4 seconds left is 500 over 400, so the side is overrun.
    return BigIntExtension::Sum(viruses, &VirusGo::HP) > dps * secondsLeft;
}
