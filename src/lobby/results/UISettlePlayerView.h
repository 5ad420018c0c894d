#pragma once

#include <vector>

#include "engine/scene/Node.h"

class FighterBaseData;
class Image;
class Text;
class UIPlayerLvView;

// One die of the deck on a player's card.
class UISettleDiceItemView : public Component {
public:
    Ref<Image> diceImg;
};

// A player's card on a result page: name, level, standing and deck.
class UISettlePlayerView : public Component {
public:
    Ref<UIPlayerLvView> playerLvView;
    Ref<Text> nicknameTxt;
    // The win rate, and the trophies.
    Ref<Text> winSclTxt, grailTxt;
    // Where a duel pins its verdict.
    Ref<Node> winLosePos;
    std::vector<Ref<UISettleDiceItemView>> itemViews;

    void Show(const FighterBaseData& player, int grailChange = 0);
};

using PVESettlePlayerView = UISettlePlayerView;
