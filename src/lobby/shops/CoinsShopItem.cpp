/*
 * Sells gold in steps: a tap checks the balance, a message box asks, and its OK runs the exchange.
 * Label, check and payment all take the price from the card's own copy of the catalogue row. The
 * amount that rises at a purchase is prepared in advance and given up when it is shown.
 */
#include "lobby/shops/CoinsShopItem.h"

#include <fmt/core.h>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/boxes/Price.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/UserProgressTools.h"

void CoinsShopItem::OnStarted() {
    ButtonExtension::AddClick(*btnBuy, {this, &CoinsShopItem::Buy});
}

void CoinsShopItem::SetData(int idx, const InnerShopBean& bean) {
    innerBean = bean;
    txtPrice->SetText(std::to_string(bean.price));
    // The number becomes part of the sprite's name, 3 giving coin03, so each row on the shelf
    // needs a matching picture.
    imgBox->sprite = TPAtlasManager::GetSprite("MainUIAtlas", fmt::format("coin0{}", idx));
    num->SetText(std::to_string(bean.content));
    SetRewardRise();
}

void CoinsShopItem::SetRewardRise() {
    // An amount not yet shown is reused, so reloading the catalogue changes only its figure.
    if (!rewardRise) rewardRise = RewardRise::Take(RewardRise::kShopPool);
    rewardRise->node.SetParent(node);
    // A pooled object may still carry the position and scale of its last use.
    rewardRise->node.SetLocalPosition({}).SetScale(1);
    rewardRise->SetData(RewardRise::kGold, innerBean.content);
}

void CoinsShopItem::Buy() {
    if (!CheckAffordable()) return;
    DialogManager::Open<MessageBoxDialog>()
        ->ShowMessage(MultiLanguageUtil::Get(TextId::BuyGoldQuestion), MessageBoxDialog::BtnType::OKCANCEL)
        .SetOkCallBack({this, &CoinsShopItem::Exchange});
}

bool CoinsShopItem::CheckAffordable() const {
    return Price{PriceEnum::Diamond, innerBean.price}.CheckAffordable();
}

void CoinsShopItem::Exchange() {
    // A restore may have changed the balance while the question was up.
    if (!CheckAffordable()) return;

    // Once shown, the amount puts itself away.
    SetRewardRise();
    // Empties the member in the same step, so the next SetRewardRise takes another amount instead
    // of disturbing the one on show.
    std::exchange(rewardRise, {})->node.SetActive(true);

    UserInfo& user = PlayerData::userInfo();
    user.AddGold(innerBean.content, CoinChangeReasonEnum::BuyByDiamond);
    user.AddDiamond(-innerBean.price, DiamondChangeReasonEnum::BuyCoin);
    // Saved after both changes, so that gold and payment are stored together.
    user.Save();
    UserProgressTools::SaveProgress(true);
    AnalyticsUtil::LogForPlayer("Shop_Buy", {{"product_type", "BuyCoin"},
                                             {"product_id", fmt::format("{}-{}", innerBean.price, innerBean.position)},
                                             {"price_type", PriceEnum::Diamond},
                                             {"price_num", innerBean.price}});
}
