#pragma once

#include "app/enums/DiceEnum.h"
#include "engine/scene/Node.h"

class Button;
class Fighter;
class Image;
class Text;
class UIBattleDiceUpgradeView;

// A power-up button: the kind's badge and the price of its next level, an arrow once that is a better buy than another
// die, and a hand that teaches newcomers to press it.
class UIBattleMDiceUpgradeView : public Component {
public:
    Ref<UIBattleDiceUpgradeView> view;
    Ref<Image> costSpImg;
    Ref<Text> costSpTxt;
    Ref<Button> upgradeBtn;
    // Darkens the button while the price is out of reach.
    Ref<Image> mask;
    Ref<Node> upgradeIcon;
    Ref<Node> handGo;
    // Of the next die, as of the last purchase.
    int price = 20;
    bool isFirst = true;

    void Init(Fighter& fighter, int deckIndex);
    ::DiceEnum DiceEnum() const;

    void OnSpBalanceChange();
    void OnBuyCostChange();
    void OnUpgradeLvChange();
    void OnUpGradeClick();
    void ShowGuideHand();
    void ShowUpgradeIcon();

private:
    bool IsWorthBuying(int cost) const;
    void ShowWhetherTooDear();
    void PowerUp();

    Ref<Fighter> host;
};
