#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"
#include "framework/pools/Lease.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class DiceDisplayGo;
class Text;

// Shows a die that the player has been given. The chips must be in the collection already.
class RewardDiceDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "RewardDiceDialog";

    Ref<Node> singleDiceShowGo, singleDiceDisplayNode;
    Ref<Button> singleOkBtn;
    Ref<Text> singleDiceNameText;

    void RewardSingleDice(DiceEnum diceEnum);
    // Also says how many chips were received.
    void RewardSingleDice(DiceEnum diceEnum, int dicePiecesCount);

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Present(DiceDisplayGo& card, DiceEnum diceEnum);

    Lease<DiceDisplayGo> shownCard;
};
