/*
 * Works out the trophies, gold, box pieces and diamonds that hang on a duel, from the player's
 * level, the streak and the ad.
 */
#include "lobby/results/DuelStakes.h"

#include "battle/modes/rounds/PVPBattle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {

// Giving up sooner than this earns no box pieces.
constexpr float kHonestFightSeconds = 120;

}  // namespace

// The minus sign is part of the number, so callers add it like a gain.
int DuelStakes::DrawLoseGrailNum() {
    return -Random::Range(20, 31);
}

DuelStakes DuelStakes::Draw(const PVPBattle& battle, int earlierWins, bool hasWatchedAd) {
    const int level = battle.Data().downFighter.playerLv;
    DuelStakes stakes;
    stakes.loseGrailNum = DrawLoseGrailNum();
    stakes.loseBoxPieceNum =
        battle.isSurrender && battle.Data().playTime < kHonestFightSeconds ? 0 : BaseBoxPieceNum_Lose;
    stakes.rewardBaseGrailNum = Random::Range(30, 41);
    stakes.rewardBaseGoldNum = level * 10;
    stakes.rewardBaseBoxPieceNum = BaseBoxPieceNum_Win;
    // After 3 earlier wins at level 10 the streak pays 3 * 5 = 15 trophies and 3 * 10 * 5 = 150
    // gold. With 100 base gold and 500 for an ad, TotalGold is 750. The multiplication saturates,
    // so a huge streak cannot turn negative.
    stakes.rewardSVGrailNum = MultiplySaturated(earlierWins, 5);
    stakes.rewardSVGoldNum = MultiplySaturated(MultiplySaturated(earlierWins, level), 5);
    if (hasWatchedAd) {
        stakes.rewardAdGrailNum = 40;
        stakes.rewardAdGoldNum = level * 50;
        stakes.rewardAdBoxPieceNum = 15;
        stakes.rewardAdDiamondNum = level;
    }
    return stakes;
}

int DuelStakes::TotalGrail() const {
    return AddSaturated(AddSaturated(rewardBaseGrailNum, rewardSVGrailNum), rewardAdGrailNum);
}

int DuelStakes::TotalGold() const {
    return AddSaturated(AddSaturated(rewardBaseGoldNum, rewardSVGoldNum), rewardAdGoldNum);
}
