/*
 * Moves SP in and out of a side's purse and does what each payment is for. Buying, powering up and
 * virus rewards all go through UpdateSPBalance, which also refreshes the panel. Purchases pay
 * first, then change the price or level, then report to the tasks and the analysis.
 */
#include "ai/analysis/FighterAIAnalyze.h"
#include "app/dice/DiceModule.h"
#include "app/enums/TaskType.h"
#include "app/records/PlayerData.h"
#include "app/util/Utils.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/panels/FighterMView.h"
#include "framework/events/EventManager.h"

// A negative amount is an expense and may take the balance below zero, as nothing is checked here.
// The panel is refreshed last, so that it also shows a gift added by PromptTutorial.
void Fighter::UpdateSPBalance(int sp) {
    data->spBalance += sp;
    if (isMe && sp > 0) PromptTutorial();
    if (auto* desk = dynamic_cast<FighterMView*>(detailView.Get())) desk->OnSpBalanceChange();
}

void Fighter::PromptTutorial() {
    if (Utils::GuideVirusDeadAvailable() || PlayerData::counterInfo().GuideStepID == GameConfig::GUIDE_ID_PVE_STEP2) {
        EventManager::InvokeEvent(EventID::VIRUS_DEAD);
    }
    // The lesson on powering up comes with a gift that pays for it.
    constexpr int kGift = GameConfig::UPGRADE_COST.front();
    const BattleFieldDialog* screen = BattleFieldDialog::instance;
    if (Utils::GuideUpgradeAvailable() && data->spBalance >= kGift && screen && screen->GetDiceNumber() > 0) {
        // Added directly, since UpdateSPBalance would call this method again.
        data->spBalance += kGift;
        EventManager::InvokeEvent(EventID::VIRUS_DEAD);
    }
}

void Fighter::BuyDice() {
    // Kept because the price rises before the task report: the first die takes the purse from 100
    // to 90 and the next one costs 20, but 10 is reported.
    const int paid = data->price;
    UpdateSPBalance(-paid);
    data->price += FighterBaseData::kPriceStep;
    if (auto* desk = dynamic_cast<FighterMView*>(detailView.Get())) desk->OnPriceChange();
    ReportTask(TaskType::CostSp, {}, paid);
    Board().BuyDice();
    analyze->OnDiceBuy();
}

int Fighter::UpgradeCost(DiceEnum diceEnum) const {
    if (!data->HasDice(diceEnum)) return -1;
    const int level = ItemOfDice(diceEnum).upgradeLv;
    // The table starts with the step from level 1, so level 1 reads entry 0.
    return level < GameConfig::MAX_UPGRADE_LV ? GameConfig::UPGRADE_COST[level - 1] : -1;
}

bool Fighter::CanUpgrade(DiceEnum diceEnum) const {
    const int cost = UpgradeCost(diceEnum);
    return cost >= 0 && data->spBalance >= cost;
}

void Fighter::Upgrade(int idx) {
    BottomDiceData& item = data->Items()[idx];
    // Read before the level goes up, so that the same cost is paid and reported. A level past the
    // end of the table throws before anything is changed.
    const int cost = GameConfig::UPGRADE_COST.at(item.upgradeLv - 1);
    UpdateSPBalance(-cost);
    ++item.upgradeLv;
    if (detailView) detailView->OnUpgradeLvChange(idx);
    for (DiceGo* die : diceGos) {
        if (die->diceEnum == item.type) die->OnUpUpgradeLv();
    }
    ReportTask(TaskType::DicePowerUp, ToInt(item.type));
    // From the table, which also has the kinds that cannot be collected.
    ReportTask(TaskType::DiceRarePowerUp, ToInt(DiceModule::Instance().SummaryOf(item.type).rare));
    ReportTask(TaskType::DicePowerUpAny);
    ReportTask(TaskType::CostSp, {}, cost);
    analyze->OnDicePowerUp();
}

void Fighter::OnMonsterDead(const VirusGo& enermy) {
    if (enermy.deathReason == VirusGo::DeathReasonEnum::SystemRecycle) return;
    UpdateSPBalance(enermy.spValue);
    // In the other modes both sides earn the full value, so an opponent must be set.
    if (!BattleModule::Is(BattleType::PVP_NORMAL)) opponent->UpdateSPBalance(enermy.spValue);
    outMonster->OnMonsterDead(enermy);
}
