#include "lobby/results/DuelStakes.h"

#include "battle/modes/rounds/PVPBattle.h"
#include "engine/core/Random.h"

namespace {

// Giving up sooner than this earns no box pieces.
constexpr float kHonestFightSeconds = 120;

}  // namespace

int DuelStakes::DrawLoseGrailNum() {
    return -Random::Range(20, 31);
}

DuelStakes DuelStakes::Draw(const PVPBattle& battle, int earlierWins, bool hasWatchedAd) {
    const int level = battle.Data().downFighter.playerLv;
    DuelStakes stakes;
    stakes.loseGrailNum = DrawLoseGrailNum();
    stakes.loseBoxPieceNum =
        battle.isSurrender && battle.Data().playTime < kHonestFightSeconds ? 0 : BaseBoxPieceNum_Lose;
    stakes.rewardBase = {.grail = Random::Range(30, 41), .gold = level * 10, .boxPiece = BaseBoxPieceNum_Win};
    stakes.rewardSV = {.grail = earlierWins * 5, .gold = earlierWins * level * 5};
    if (hasWatchedAd) stakes.rewardAd = {.grail = 40, .gold = level * 50, .boxPiece = 15, .diamond = level};
    return stakes;
}
