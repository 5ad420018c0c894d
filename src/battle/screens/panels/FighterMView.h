#pragma once

#include <vector>

#include "battle/screens/views/FighterDetailView.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

class Button;
class Text;
class UIBattleMDiceUpgradeView;

// The player's desk: the SP balance, the buy button and the five power-up buttons. The fighter tells it of each change.
class FighterMView : public FighterDetailView {
public:
    // In the order of the deck.
    std::vector<Ref<UIBattleMDiceUpgradeView>> upgradeViews;
    Ref<Text> spBalanceTxt, spPriceTxt;
    Ref<Button> btnBuy;
    // Points a newcomer at the buy button.
    Ref<Node> hand;

    void Init(Fighter& fighter) override;
    void OnUpgradeLvChange(int idx) override;
    void OnSpBalanceChange();
    void OnPriceChange();

    void RefreshSPBalance();
    void RefreshSPPrice();
    void RefreshBuy();
    void SetBuyGuideHandStatus();
    void HideBuyGuideHand();
    void DidClickBuy();

private:
    Sprite affordableFace, tooDearFace;
};
