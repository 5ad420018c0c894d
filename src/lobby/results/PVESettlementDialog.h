#pragma once

#include <string_view>

#include "lobby/results/ResultDialog.h"

class PVEBattleData;
class Text;

// The end of a co-op run: a short celebration, then the wave reached and the box pieces that it has earned.
class PVESettlementDialog : public ResultDialog {
public:
    static constexpr std::string_view kTypeName = "PVESettlementDialog";
    static constexpr float kCelebrationSeconds = 1.68f;

    Ref<Node> celebrateContent, resultContent;
    Ref<Text> waveTxt, pieceTxt;

    // Books the waves of an abandoned run, without any screen, and stops it.
    static void ExitBattleOnMiddle();

    void OnStarted() override;
    void OnStateCelebrate();
    void OnStateResult();
    void OnOk_Click() { ExitBattle(); }

private:
    void Config(PVEBattleData& data);
    static void Report(PVEBattleData& data, bool isSettled);
};
