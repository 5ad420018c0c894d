#pragma once

class PVPBattle;

// One line of the reward page.
struct DuelReward {
    int grail = 0;
    int gold = 0;
    int boxPiece = 0;
    int diamond = 0;

    DuelReward operator+(const DuelReward& other) const {
        return {grail + other.grail, gold + other.gold, boxPiece + other.boxPiece, diamond + other.diamond};
    }
    bool operator==(const DuelReward&) const = default;
};

// What a duel pays its winner and takes from its loser. Both are worked out whichever the player turns out to be.
struct DuelStakes {
    static constexpr int BaseBoxPieceNum_Win = 6;
    static constexpr int BaseBoxPieceNum_Lose = 2;

    // For the win, for the wins in a row before it, and for an ad watched beforehand.
    DuelReward rewardBase, rewardSV, rewardAd;
    // Not above 0.
    int loseGrailNum = 0;
    int loseBoxPieceNum = 0;

    static DuelStakes Draw(const PVPBattle& battle, int earlierWins, bool hasWatchedAd);
    static int DrawLoseGrailNum();

    DuelReward Total() const { return rewardBase + rewardSV + rewardAd; }
};
