/*
 * Shows a task's reward as one of several pictures and opens a preview when the chest or die is
 * tapped. SetGift hides the pictures, then ShowSingle or ShowPair turns on the fitting one. A tap
 * asks the check that SetGift stored, so SetGift has to come before the first tap.
 */
#include "lobby/tasks/TaskDialogGiftImgGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/tasks/TaskDialog.h"
#include "lobby/widgets/ButtonExtension.h"

void TaskDialogGiftImgGroup::OnStarted() {
    ButtonExtension::AddClick(*boxBtn, {this, &TaskDialogGiftImgGroup::OnPictureClick});
    ButtonExtension::AddClick(*diceBtn, {this, &TaskDialogGiftImgGroup::OnPictureClick});
}

void TaskDialogGiftImgGroup::SetGift(std::span<const GiftBean> gifts, PreviewCheck check) {
    checkUsePreview = std::move(check);
    // The card may have shown another reward before. Whatever else hung directly under this node
    // would be hidden too.
    for (Node* child : node.Children()) child->SetActive(false);
    if (gifts.size() == 1) {
        giftBean = gifts.front();
        return ShowSingle();
    }

    const auto gold = std::ranges::find(gifts, GiftEnum::Coin, &GiftBean::GiftType);
    const auto diamonds = std::ranges::find(gifts, GiftEnum::Diamond, &GiftBean::GiftType);
    // Two gifts with both kinds found means one of each, in either order; gold twice, three gifts
    // or none end in the throw.
    if (gifts.size() != 2 || gold == gifts.end() || diamonds == gifts.end()) {
        throw std::invalid_argument("a task's reward is one gift, or gold and diamonds");
    }
    ShowPair(*gold, *diamonds);
}

void TaskDialogGiftImgGroup::ShowSingle() {
    const auto showAmount = [this](Node& picture, Text& count) {
        picture.SetActive(true);
        count.SetText(Gifts::CountOf(giftBean));
    };
    if (giftBean.GiftType == GiftEnum::Coin) return showAmount(*coinGo, *coinCountText);
    if (giftBean.GiftType == GiftEnum::Diamond) return showAmount(*diamondGo, *diamondCountText);
    if (giftBean.GiftType == GiftEnum::BoxPieces) return showAmount(*boxPiecesGo, *boxPiecesCountText);

    // Any type not handled above takes the die's button, so a new kind of gift with an amount
    // needs its own line before this.
    Button& picture = *(giftBean.GiftType == GiftEnum::Box ? boxBtn : diceBtn);
    picture.image->sprite = Gifts::PictureOf(giftBean);
    picture.node.SetActive(true);
}

void TaskDialogGiftImgGroup::ShowPair(const GiftBean& gold, const GiftBean& diamonds) {
    coinDiamondGo->SetActive(true);
    cdCoinCountText->SetText(Gifts::CountOf(gold));
    cdDiamondCountText->SetText(Gifts::CountOf(diamonds));
}

void TaskDialogGiftImgGroup::OnPictureClick() {
    bool usePreview = false;
    checkUsePreview(usePreview);
    if (usePreview) Gifts::Preview(giftBean, TaskDialog::kLayer);
}
