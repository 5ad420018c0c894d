/*
 * Draws one daily offer and carries out a tap on it. GoodsOf and PriceOf translate the offer for
 * the card and the dialogs alike, so both work from the same goods and price. Dice and item lists
 * go to a dialog, other goods are granted at once, and all three ways end in the same callback,
 * which marks the offer as claimed, updates the card and logs the claim.
 */
#include "lobby/shops/DailyShopItem.h"

#include <array>

#include "app/config/ConfigExtension.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/resources/TPAtlasManager.h"
#include "app/util/Utils.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/gifts/ClaimLook.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/shops/DiceBuyDialog.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

constexpr std::array kOfferFrames = {"frm55", "frm56", "frm143", "frm144"};
constexpr int kChestOfferLayer = 3;

GiftBean GoodsOf(const DailyShopCell& offer) {
    switch (offer.itemType) {
        case DailyShopEnum::Coin:
            return {.GiftType = GiftEnum::Coin, .Num = offer.itemNum, .Name = ToInt(TextId::Gold)};
        case DailyShopEnum::Diamond:
            return {.GiftType = GiftEnum::Diamond, .Num = offer.itemNum, .Name = ToInt(TextId::Diamonds)};
        case DailyShopEnum::Dice:
            // The item's id serves twice, as the die to give and as the text id of its name.
            return {.GiftType = GiftEnum::Dice, .GiftIds = {offer.itemId}, .Num = offer.itemNum, .Name = offer.itemId};
        // An offer of any other type must have an item list, since the result is dereferenced
        // unchecked.
        default: return ToGift(*offer.ItemList());
    }
}

Price PriceOf(const DailyShopCell& offer) {
    // The price covers the whole lot: 20 pieces at 50 each cost 1000. A product too large for an
    // int stops at the limit instead of wrapping round to a negative price.
    return {offer.priceType, MultiplySaturated<int>(offer.itemNum, offer.unitPrice)};
}

Sprite OfferPicture(const GiftBean& goods) {
    if (goods.GiftType == GiftEnum::Coin) return TPAtlasManager::GetSprite("MainUIAtlas", "coin01");
    if (goods.GiftType == GiftEnum::Diamond) return TPAtlasManager::GetSprite("MainUIAtlas", "diamond01");
    return Gifts::PictureOf(goods);
}

}  // namespace

void DailyShopItem::OnStarted() {
    ButtonExtension::AddClick(*button, {this, &DailyShopItem::OnClick});
}

void DailyShopItem::SetData(std::shared_ptr<DailyShopCell> offer) {
    // The card shares the cell with the shop's record rather than copying it, so a claim marked
    // here shows up there too. The offer must not be null, as the lines below read it straight
    // away.
    cell = std::move(offer);
    // There are four frames, so qualities 0 to 3 pick one; a higher value keeps the frame already
    // on the card.
    if (cell->bgQuality < kOfferFrames.size()) {
        bgImg->sprite = TPAtlasManager::GetSprite("MainUIAtlas", kOfferFrames[cell->bgQuality]);
    }
    ShowGoods();
    ShowPrice();
    ShowClaimed();
}

void DailyShopItem::ShowGoods() {
    // A die fills its picture to the edge; heaps and chests have air around them.
    constexpr float kDieScale = 0.72f;
    const GiftBean goods = GoodsOf(*cell);
    nameText->SetText(MultiLanguageUtil::Get(goods.Name));
    giftImg->sprite = OfferPicture(goods);
    giftImg->node.SetScale(goods.GiftType == GiftEnum::Dice ? kDieScale : 1);
    numText->SetText(Utils::StrOfCount(cell->itemNum));
    numText->node.SetActive(cell->itemType != DailyShopEnum::ItemList);
}

void DailyShopItem::ShowPrice() {
    const Price price = PriceOf(*cell);
    const bool isFree = price.priceEnum == PriceEnum::Free;
    priceImg->node.SetActive(!isFree);
    priceImg->sprite = price.CurrencyIcon();
    priceText->SetText(isFree ? MultiLanguageUtil::Get(TextId::FreeOffer) : std::to_string(price.price));
}

void DailyShopItem::ShowClaimed() {
    ClaimLook::SetGrey(bgImg->node, cell->isClaimed);
    soldMark->SetActive(cell->isClaimed);
}

void DailyShopItem::OnClick() {
    // A card without an offer, or with one already claimed, ignores the tap.
    if (!cell || cell->isClaimed) return;
    const GiftBean goods = GoodsOf(*cell);
    // The callback holds its own share of the tapped offer, which stays alive even if SetData
    // replaces the card's cell while a dialog is open.
    const Action<> onClaim{this, [this, offer = cell] { OnRewardClaim(*offer); }};

    if (cell->itemType == DailyShopEnum::Dice) {
        DialogManager::Open<DiceBuyDialog>()->SetData(static_cast<DiceEnum>(cell->itemId), cell->itemNum,
                                                      PriceOf(*cell), onClaim);
    } else if (cell->itemType == DailyShopEnum::ItemList) {
        TreasureBoxDialog& dialog = *DialogManager::Open<TreasureBoxDialog>(kChestOfferLayer);
        dialog.ShowBoxData(goods, PriceOf(*cell));
        dialog.SetBoxBuyFrom(TreasureBoxDialog::BoxBuyFrom::DailyDeals);
        // The claim hangs on the opening of the box, so merely showing the dialog leaves the offer
        // unclaimed.
        dialog.SetOnBoxOpen(onClaim);
    } else {
        Gifts::Grant({&goods, 1}, Gifts::kDailyShop, giftImg->node, onClaim);
    }
}

void DailyShopItem::OnRewardClaim(DailyShopCell& offer) {
    offer.isClaimed = true;
    // Reads the card's current cell and not `offer`, so a card that has since received another
    // offer keeps the look of that one.
    ShowClaimed();
    AnalyticsUtil::LogForPlayer("DailyShopClaim", {{"gridid", offer.gridId}});
}
