/*
 * Fills a player's card from a fighter's data: level, shortened name, win rate, trophies and the
 * faces of the deck's dice.
 */
#include "lobby/results/UISettlePlayerView.h"

#include <fmt/core.h>

#include "app/dice/DiceModule.h"
#include "battle/fighters/FighterBaseData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "kit/Labels.h"
#include "lobby/widgets/UIPlayerLvView.h"

void UISettlePlayerView::Show(const FighterBaseData& player, int grailChange) {
    playerLvView->SetPlayerLv(player.playerLv);
    kit::SetShortened(*nicknameTxt, player.nickname);
    // The cast drops the fraction, so a rate of 0.667 reads 66%.
    winSclTxt->SetText(fmt::format("{}%", static_cast<int>(player.winPr * 100)));
    // The shown count stops at zero: 12 trophies with a change of -20 read 0.
    grailTxt->SetText(std::to_string(std::max(player.grailNum + grailChange, 0)));
    for (size_t i = 0; const BottomDiceData& entry : player.Items()) {
        itemViews.at(i++)->diceImg->sprite = DiceModule::Instance().GetSpriteOfDice(entry.type);
    }
}
