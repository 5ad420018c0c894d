#pragma once

#include <string_view>
#include <vector>

#include "app/enums/BattleType.h"
#include "framework/pools/Lease.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class CoroutineTask;
class Image;
class Text;
class UIPlayerLvView;

// The short search for an opponent or a partner, between the lobby and a battle. The battle starts once the network has
// answered and a moment has passed. The dialog has no open or close animation, so that it can be left at any time.
class MatchingDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "MatchingDialog";

    Ref<Button> cancelBtn;
    Ref<Node> duelLook, coopLook;

    // The player's own card.
    Ref<UIPlayerLvView> playerLvView;
    Ref<Text> nicknameTxt, grailTxt;
    std::vector<Ref<Image>> deckImgs;

    // Right after opening.
    void SetBattleType(BattleType type);

    void OnStarted() override;
    void OnDeactivated() override;
    void OnAppPause(bool paused) override;

private:
    // Goes on once a second until the network answers, also when the dialog has gone.
    static void CheckNetworkConnect(Ref<MatchingDialog> dialog);

    void ShowPlayer();
    bool CheckMatchingFinish() const;
    void StartBattle();
    void Cancel();
    void GiveUp();
    void ReportEnvironment() const;

    BattleType battleType = BattleType::PVP_NORMAL;
    bool isNetworkConnect = false;
    double startTime = 0;
    float delayTime = 0;
    Lease<CoroutineTask> waitTask;
};
