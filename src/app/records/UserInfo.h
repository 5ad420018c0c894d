#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/config/GameConfig.h"
#include "app/config/beans/PassRewardBean.h"
#include "app/enums/ChangeReasonEnums.h"
#include "app/records/PlayerDataInfo.h"

enum class PassNodeState { Locked, Claimable, Claimed };
using PassRow = std::array<PassNodeState, PassRewardBean::kRowCount>;

// The player's wallet, trophies, level and pass track. The operations tell the screens and the analytics of a change,
// but leave saving to their caller.
class UserInfo : public PlayerDataInfo<UserInfo> {
public:
    static constexpr std::string_view kTypeName = "UserInfo";

    // What versions before BattleInfo counted: duels, and the streaks of wins and of losses.
    int pvpCnt = 0;
    int svNum = 0;
    int comboPVPLoseNum = 0;

    // The bonus of a watched ad waits for the next duel; and when, in Unix seconds, the last one was used up.
    bool isWatchedPVPAd = false;
    int64_t lastWatchedPVPAdTime = 0;

    int playerLv = 1;
    int winNum = 0;
    int loseNum = 0;
    int Gold = 0;
    int Diamond = 0;
    // The trophies, now and at their highest.
    int Grail = 0;
    int MaxGrail = 0;

    // The last node of the pass that has been unlocked.
    int UnlockedPassRewardIdx = 0;
    PassRow NormalPass{};
    PassRow VipPass{};
    bool isVip = true;

    int BoxPieceNum = 0;
    // The badges of the collection: dice that can be upgraded, and new ones.
    int upgradeableNum = 0;
    int newNum = 0;
    // Pieces from the last battle that the battle page has yet to book.
    int temporaryBoxPiece = 0;

    void AddGold(int gold, CoinChangeReasonEnum reasonEnum);
    void AddDiamond(int diamond, DiamondChangeReasonEnum reasonEnum);
    // These give false, and change nothing, when the player has too little.
    bool ConsumeGold(int gold, CoinChangeReasonEnum reasonEnum);
    bool ConsumeDiamond(int diamond, DiamondChangeReasonEnum reasonEnum);

    // Trophies stop at 0. The level follows them down as well as up; the pass follows the highest count.
    void AddGrail(int grail);
    void RefreshPlayerLv();
    void RefreshPassReward();

    void AddWinNum(int num);
    // The share of battles won, from 0 to 1.
    float WinPr() const;

    // The co-op tickets left today.
    int PVETimes() const { return pveTimes; }
    void SetPVETimes(int value);
    void SetIsWatchedPVPAd(bool state);

    void AddBoxPiece(int num);
    // Does not stop at 0.
    void ConsumeBoxPiece(int num);

    void Fields(auto&& field) {
        field("pvpCnt", pvpCnt);
        field("svNum", svNum);
        field("comboPVPLoseNum", comboPVPLoseNum);
        field("isWatchedPVPAd", isWatchedPVPAd);
        field("lastWatchedPVPAdTime", lastWatchedPVPAdTime);
        field("pveTimes", pveTimes);
        field("playerLv", playerLv);
        field("winNum", winNum);
        field("loseNum", loseNum);
        field("Gold", Gold);
        field("Diamond", Diamond);
        field("Grail", Grail);
        field("MaxGrail", MaxGrail);
        field("UnlockedPassRewardIdx", UnlockedPassRewardIdx);
        field("NormalPass", NormalPass);
        field("VipPass", VipPass);
        field("isVip", isVip);
        field("BoxPieceNum", BoxPieceNum);
        field("upgradeableNum", upgradeableNum);
        field("newNum", newNum);
        field("temporaryBoxPiece", temporaryBoxPiece);
    }

private:
    void CheckValue() override;

    int pveTimes = GameConfig::PVE_TIMES_MAX;
};
