/*
 * Shows one offer of a die's chips and sells it. SetData fills the dialog and keeps the offer; a
 * tap on the buy button then pays for it, adds the chips to the player's bag, opens the reward
 * dialog, closes this one, runs the opener's callback and saves the records.
 */
#include "lobby/shops/DiceBuyDialog.h"

#include <fmt/core.h>

#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/cards/RewardDiceDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/ButtonExtension.h"

void DiceBuyDialog::OnStarted() {
    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
    ButtonExtension::AddClick(*buyBtn, {this, &DiceBuyDialog::OnBuyClick});
}

void DiceBuyDialog::SetData(DiceEnum kind, int count, Price cost, Action<> afterPurchase) {
    // Card frames are numbered by rarity from here, so a rarity with the value 2 gets frm101.
    constexpr int kFirstRarityFrame = 99;
    diceEnum = kind;
    diceCount = count;
    price = cost;
    onBuy = std::move(afterPurchase);

    const DiceModule& dice = DiceModule::Instance();
    titleText->SetText(MultiLanguageUtil::Get(ToInt(kind)));
    diceBGImg->sprite = TPAtlasManager::GetSprite(
        "MainUIAtlas", fmt::format("frm{}", kFirstRarityFrame + ToInt(dice.GetRareEnum(kind))));
    diceImg->sprite = dice.GetSpriteOfDice(kind);
    diceCountText->SetText(Utils::StrOfCount(count));
    priceText->SetText(std::to_string(cost.price));
    priceImg->sprite = cost.CurrencyIcon();
}

void DiceBuyDialog::OnBuyClick() {
    constexpr int kRewardLayer = 3;
    // The status is tested before Pay, so a tap outside the Opened state costs nothing.
    if (Status() != DialogStatus::Opened || !Pay()) return;

    PlayerData::diceBagInfo().AddDice(diceEnum, diceCount);
    DialogManager::Open<RewardDiceDialog>(kRewardLayer)->RewardSingleDice(diceEnum, diceCount);
    Close();
    onBuy();
    // Comes after onBuy, so that whatever the callback changes in the player's records is saved
    // too.
    PlayerData::SaveAll();
}

bool DiceBuyDialog::Pay() const {
    // The shop never gives chips away.
    if (price.priceEnum == PriceEnum::Free || !price.CheckAffordable()) return false;
    UserInfo& user = PlayerData::userInfo();
    return price.IsInGold() ? user.ConsumeGold(price.price, CoinChangeReasonEnum::DailyShop)
                            : user.ConsumeDiamond(price.price, DiamondChangeReasonEnum::DailyShop);
}
