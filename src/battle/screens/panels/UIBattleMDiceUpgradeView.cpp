/*
 * Runs one power-up button: it draws the price and the dimming, gives advice with an arrow or a
 * hand, and makes the purchase on a click. The badge in view answers for kind, level and cost;
 * this class adds the price of the next die, against which an upgrade is weighed. Changes of
 * balance, level and die price must each be reported, since each refreshes different parts.
 * Progress of the hand's lesson lies in Global, shared by the buttons, so a press on one can move
 * the hand to another at its next refresh.
 */
#include "battle/screens/panels/UIBattleMDiceUpgradeView.h"

#include "abilities/effects/Effects.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "app/config/Global.h"
#include "app/records/PlayerData.h"
#include "app/sound/SoundManager.h"
#include "app/util/Utils.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/panels/UIBattleDiceUpgradeView.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"
#include "kit/Theme.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

// Only the first three power-ups are ever recommended.
constexpr int kDearestAdvice = 400;
constexpr int kLastBattleWithAdvice = 11;
// The lesson is over when the hand has been followed this often.
constexpr size_t kKindsToTeach = 2;

// Practice is not matched, and so may come before anyone has made the list.
std::vector<DiceEnum>& TaughtKinds() {
    return Global::GuidePowerUpList ? *Global::GuidePowerUpList : Global::GuidePowerUpList.emplace();
}

}  // namespace

void UIBattleMDiceUpgradeView::Init(Fighter& fighter, int deckIndex) {
    host = fighter;
    view->Init(fighter, deckIndex);
    ButtonExtension::AddClick(*upgradeBtn, {this, &UIBattleMDiceUpgradeView::OnUpGradeClick});
    OnUpgradeLvChange();
    OnSpBalanceChange();
}

// Inside the class this method hides the type of the same name, which is why the type is written
// ::DiceEnum there.
DiceEnum UIBattleMDiceUpgradeView::DiceEnum() const {
    return view->Kind();
}

void UIBattleMDiceUpgradeView::OnUpgradeLvChange() {
    if (view->IsMaxed()) {
        costSpImg->node.SetActive(false);
        costSpTxt->node.SetActive(false);
    } else {
        costSpTxt->SetText(std::to_string(view->Cost()));
    }
    view->OnUpgradeLvChange();
    // The balance was shown against the cost of the old level.
    ShowWhetherTooDear();
}

void UIBattleMDiceUpgradeView::OnSpBalanceChange() {
    if (!host) return;
    // The hand comes before the arrow, since ShowUpgradeIcon takes it away again when it refuses
    // the arrow.
    ShowGuideHand();
    if (view->IsTooDear()) {
        upgradeIcon->SetActive(false);
    } else if (!view->IsMaxed()) {
        ShowUpgradeIcon();
    }
    ShowWhetherTooDear();
    view->OnSpBalenceChange();
}

void UIBattleMDiceUpgradeView::ShowWhetherTooDear() {
    mask->node.SetActive(view->IsTooDear());
    costSpTxt->color = view->IsTooDear() ? kit::kRose : kWhite;
}

void UIBattleMDiceUpgradeView::OnBuyCostChange() {
    // IsWorthBuying compares with this price, so it is updated before the arrow and the hand are
    // judged.
    price = host->BuyCost();
    ShowUpgradeIcon();
    ShowGuideHand();
}

bool UIBattleMDiceUpgradeView::IsWorthBuying(int cost) const {
    // An upgrade costing 100 is worth it once the next die costs 100 or more and the balance
    // covers the upgrade; at a die price of 90, another die is the better buy.
    return cost <= kDearestAdvice && price >= cost && host->data->spBalance >= cost;
}

void UIBattleMDiceUpgradeView::ShowUpgradeIcon() {
    // The exchange makes the very first call refuse the arrow whatever the balance; later calls go
    // by IsWorthBuying.
    const bool isAdvised = !std::exchange(isFirst, false) && IsWorthBuying(view->Cost());
    upgradeIcon->SetActive(isAdvised);
    if (!isAdvised) handGo->SetActive(false);
}

void UIBattleMDiceUpgradeView::ShowGuideHand() {
    if (Global::isUpgradeGuideFinish || PlayerData::battleInfo().TotalBattleNum() > kLastBattleWithAdvice) return;
    if (!IsWorthBuying(view->IsMaxed() ? GameConfig::UPGRADE_COST.front() : view->Cost())) {
        handGo->SetActive(false);
        return;
    }
    const std::vector<::DiceEnum>& taught = TaughtKinds();
    if (taught.size() == kKindsToTeach) {
        Global::isUpgradeGuideFinish = true;
        return;
    }
    // First the kind with the most pips, and then whichever of the best two has not been powered up.
    const auto& ranking = host->analyze->mergeLvAnalyze.totalMergeLvCompareList;
    // The ranking may be shorter than the rank asked for, hence the bounds check.
    const auto hasRank = [&](size_t rank) { return rank < ranking.size() && ranking[rank]->diceEnum == DiceEnum(); };
    const bool isSecondLesson = taught.size() == 1 && taught.front() != DiceEnum();
    // With nothing taught yet, only the top kind gets the hand. After one lesson the taught kind
    // is ruled out, so if it still ranks first, the hand goes to the second.
    handGo->SetActive(taught.empty() ? hasRank(0) : isSecondLesson && (hasRank(0) || hasRank(1)));
}

void UIBattleMDiceUpgradeView::OnUpGradeClick() {
    // Without a die on the board a click does nothing at all, not even a sound.
    if (host->diceGos.empty()) return;
    if (view->IsTooDear()) {
        SoundManager::GetAudioCell("Battle/battle_SP_shortage").Play();
        return;
    }
    if (!view->IsMaxed()) PowerUp();
    ShowUpgradeIcon();
}

void UIBattleMDiceUpgradeView::PowerUp() {
    // Paying refreshes the panel, which may take the hand away.
    const bool wasPointedAt = handGo->IsActiveSelf();
    SoundManager::GetAudioCell("Battle/battle_power_up").Play();
    host->Upgrade(view->index);
    if (wasPointedAt) {
        TaughtKinds().push_back(DiceEnum());
        ShowGuideHand();
    }
    if (Utils::GuideUpgradeAvailable()) {
        // The step is advanced before the event goes out, so that a listener that reads it finds
        // the new one.
        ++PlayerData::counterInfo().GuideStepID;
        EventManager::InvokeEvent(EventID::FORTH_LEVEL);
    }
    for (const DiceGo* die : host->diceGos) {
        if (die->diceEnum == DiceEnum()) ExpressionModule::ShowOn<Effect_ID_PowerUp>(*die->effectNode);
    }
}
