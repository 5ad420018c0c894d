/*
 * Writes one set of duel rewards into a line of texts, or greys the line out.
 */
#include "lobby/results/DuelRewardRow.h"

#include <fmt/core.h>

#include "app/resources/UtilHelper.h"
#include "engine/draw/Text.h"
#include "lobby/results/DuelStakes.h"

void DuelRewardRow::Show(const DuelReward& reward, std::string_view sign) {
    // The sign goes straight before the number, so "+" and 30 give "+30". An amount without a text
    // is skipped.
    const auto write = [sign](Text* text, int amount) {
        if (text) text->SetText(fmt::format("{}{}", sign, amount));
    };
    write(grailTxt, reward.grail);
    write(goldTxt, reward.gold);
    write(boxPieceTxt, reward.boxPiece);
    write(diamondTxt, reward.diamond);
}

void DuelRewardRow::GreyOut() {
    UtilHelper::UIGrayAndRayCast(node, ImageExtension::ImageState::GRAY);
}
