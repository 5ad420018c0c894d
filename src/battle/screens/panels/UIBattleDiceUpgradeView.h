#pragma once

#include "app/enums/DiceEnum.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Fighter;
class Image;
class Text;

// One kind of a side's deck with its power-up level. The player's own turn grey while the next level is too dear.
class UIBattleDiceUpgradeView : public Component {
public:
    Ref<Text> upgradeLvTxt;
    Ref<Image> diceImg;
    Ref<Fighter> host;
    // In the deck.
    int index = 0;

    void Init(Fighter& fighter, int deckIndex);

    DiceEnum Kind() const;
    int Level() const;
    bool IsMaxed() const;
    // The SP that the next level takes; at the highest level, what the last one took.
    int Cost() const;
    bool IsTooDear() const;

    void RefreshDiceImg();
    void RefreshDiceUpgradeLvTxt();
    // Black for a kind that the colour table lacks.
    static Color GetLvTextColor(DiceEnum kind);
    void OnUpgradeLvChange();
    void OnSpBalenceChange();
};
