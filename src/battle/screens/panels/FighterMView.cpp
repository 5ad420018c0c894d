/*
 * Shows the fighter's SP and the price of the next die, and turns a press of the buy button into a
 * purchase. Init fills everything once; after that the On... methods redraw what a change touches
 * and pass it on to the power-up buttons. The button's face and the hand are worked out afresh
 * from the fighter each time, so no state has to be kept in step.
 */
#include "battle/screens/panels/FighterMView.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/panels/UIBattleMDiceUpgradeView.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/widgets/ButtonExtension.h"

void FighterMView::Init(Fighter& fighter) {
    FighterDetailView::Init(fighter);
    // Both faces must be loaded before RefreshBuy below, which picks one of them.
    affordableFace = TPAtlasManager::GetSprite("BattleFieldAtlas", "btn01");
    tooDearFace = TPAtlasManager::GetSprite("BattleFieldAtlas", "btn27");
    for (int i = 0; i < std::ssize(fighter.data->Items()); ++i) upgradeViews.at(i)->Init(fighter, i);
    RefreshSPBalance();
    RefreshSPPrice();
    RefreshBuy();
    // RefreshBuy may just have shown the hand; this keeps it away until the next change of balance
    // or price.
    HideBuyGuideHand();
    ButtonExtension::AddClick(*btnBuy, {this, &FighterMView::DidClickBuy});
}

void FighterMView::OnSpBalanceChange() {
    RefreshBuy();
    RefreshSPBalance();
    for (const auto& button : upgradeViews) button->OnSpBalanceChange();
}

void FighterMView::OnPriceChange() {
    RefreshSPPrice();
    // The balance was shown against the old price.
    RefreshBuy();
    for (const auto& button : upgradeViews) button->OnBuyCostChange();
}

void FighterMView::OnUpgradeLvChange(int idx) {
    for (int i = 0; i < std::ssize(upgradeViews); ++i) {
        if (idx == i || idx == kAllEntries) upgradeViews[i]->OnUpgradeLvChange();
    }
}

void FighterMView::RefreshSPBalance() {
    spBalanceTxt->SetText(std::to_string(host->data->spBalance));
}

void FighterMView::RefreshSPPrice() {
    spPriceTxt->SetText(std::to_string(host->BuyCost()));
}

void FighterMView::RefreshBuy() {
    btnBuy->image->sprite = host->CheckPrice() ? affordableFace : tooDearFace;
    SetBuyGuideHandStatus();
}

void FighterMView::SetBuyGuideHandStatus() {
    constexpr int kLastBattleWithHand = 10, kPriceWithoutHand = 100;
    // The hand shows up to the tenth battle, and only for an affordable die cheaper than 100: at a
    // cost of 100 it is gone, whatever the balance.
    hand->SetActive(host->CheckPrice() && PlayerData::battleInfo().TotalBattleNum() <= kLastBattleWithHand &&
                    host->BuyCost() < kPriceWithoutHand);
}

void FighterMView::HideBuyGuideHand() {
    hand->SetActive(false);
}

void FighterMView::DidClickBuy() {
    // Too little SP is answered with a toast, a full board with nothing. The price is tested
    // first, so a player with both troubles sees the toast.
    if (!host->CheckPrice()) {
        ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::NotEnoughSp));
        return;
    }
    if (host->CheckFull()) return;
    host->BuyDice();
    SetBuyGuideHandStatus();
}
