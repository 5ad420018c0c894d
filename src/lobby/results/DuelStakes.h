#pragma once

class PVPBattle;

// What a duel pays its winner and takes from its loser. Both are worked out whichever the player turns out to be.
struct DuelStakes {
    static constexpr int BaseBoxPieceNum_Win = 6;
    static constexpr int BaseBoxPieceNum_Lose = 2;

    // For the win, for the wins in a row before it, and for an ad watched beforehand.
    int rewardBaseGrailNum = 0, rewardBaseGoldNum = 0, rewardBaseBoxPieceNum = 0;
    int rewardSVGrailNum = 0, rewardSVGoldNum = 0, rewardSVBoxPieceNum = 0;
    int rewardAdGrailNum = 0, rewardAdGoldNum = 0, rewardAdBoxPieceNum = 0, rewardAdDiamondNum = 0;
    // Not above 0.
    int loseGrailNum = 0;
    int loseBoxPieceNum = 0;

    static DuelStakes Draw(const PVPBattle& battle, int earlierWins, bool hasWatchedAd);
    static int DrawLoseGrailNum();

    // A long enough streak takes these to the most that an int holds, and there they stay.
    int TotalGrail() const;
    int TotalGold() const;
    int TotalBoxPieces() const { return rewardBaseBoxPieceNum + rewardSVBoxPieceNum + rewardAdBoxPieceNum; }
};
