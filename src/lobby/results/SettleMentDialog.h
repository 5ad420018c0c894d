#pragma once

#include <string_view>

#include "lobby/results/DuelStakes.h"
#include "lobby/results/ResultDialog.h"

class PVPBattleData;
class Text;

// The end of a duel. It books the result as it first shows, names the winner and, after a win, lists the rewards.
class SettleMentDialog : public ResultDialog {
public:
    static constexpr std::string_view kTypeName = "SettleMentDialog";

    enum class Page { Result, Reward };

    // The result page. It slides up to make room for the rewards.
    Ref<Node> resultContent;
    Ref<Image> resultContentBG;
    Ref<Node> vsImg;
    // The markers on the players' cards, and the headlines.
    Ref<Node> winView, loseView;
    Ref<Node> victoryTitle, defeatTitle;

    // The reward page.
    Ref<Node> rewardView;
    Ref<Node> scrollAniBG;
    Ref<Node> rewardSVView, rewardAdView;
    Ref<Text> rewardBaseGrailTxt, rewardBaseGoldTxt, rewardBaseBoxPieceTxt;
    Ref<Text> rewardSVGrailTxt, rewardSVGoldTxt, rewardSVBoxPieceTxt;
    Ref<Text> rewardAdGrailTxt, rewardAdGoldTxt, rewardAdBoxPieceTxt, rewardAdDiamondTxt;
    Ref<Text> rewardTotalGrailTxt, rewardTotalGoldTxt, rewardTotalBoxPieceTxt, rewardTotalDiamondTxt;
    // The wins in a row before this one.
    Ref<Text> svNumTxt;

    DuelStakes stakes;
    Page state = Page::Result;

    // Books an abandoned duel as lost, without any screen, and stops it.
    static void ExitBattleOnMiddle();

    void OnStarted() override;
    void OnStateResult();
    void OnStateReward();
    void OnOk_Click();

private:
    // The player's standing before the booking, and what changed it.
    struct Outcome;

    void ShowPlayers(const PVPBattleData& data);
    void BookLoss();
    void BookWin();
    void FillRewardPage();
    void FinishRewardPage();
    static void Report(PVPBattleData& data, const Outcome& outcome);

    // Copied, because the dialog outlives the battle.
    bool hasWon = false;
    int grailAtStart = 0;
};
