#include "app/records/DiceBagInfo.h"

#include <algorithm>
#include <cmath>

#include "app/config/GameConfig.h"
#include "app/dice/DiceModule.h"
#include "app/records/RecordRules.h"
#include "app/tasks/TaskModule.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "framework/events/EventManager.h"
#include "services/analytics/AnalyticsUtil.h"

void DiceBagInfo::AddDice(DiceEnum diceEnum, int num, bool isInvokeDiceChangeEvent) {
    // First, because it refuses a kind that cannot be collected.
    const RareEnum rarity = DiceModule::Instance().GetRareEnum(diceEnum);
    if (itemsHave.contains(diceEnum)) {
        int& chips = itemsHave.at(diceEnum).chipNum;
        chips = AddSaturated(chips, num);
    } else {
        Unlock(diceEnum, std::max(num - 1, 0));
    }

    TaskModule& tasks = TaskModule::Instance();
    tasks.OnTaskProcess(TaskType::GetRareDicePiece, TaskBattleType::None, ToInt(rarity), num);
    tasks.OnTaskProcess(TaskType::GetDicePiece, TaskBattleType::None, {}, num);
    if (isInvokeDiceChangeEvent) EventManager::InvokeEvent(EventID::DICEBAG_CHANGED);
}

void DiceBagInfo::Unlock(DiceEnum diceEnum, int chipNum) {
    itemsHave[diceEnum] = DiceItem(diceEnum, DiceModule::Instance().InitBaseLvOf(diceEnum), chipNum, true);
    RefreshCrt();

    const size_t owned = itemsHave.size();
    AnalyticsUtil::LogForPlayer("User_UnlockedDiceNumChange", {{"num_old", owned - 1}, {"num_new", owned}});
    AnalyticsUtil::LogForPlayer("User_UnlockDice", {{"dice_id", diceEnum}});
}

void DiceBagInfo::SetNewStatus(DiceEnum diceEnum) {
    itemsHave.at(diceEnum).isNew = false;
}

void DiceBagInfo::RefreshCrt() {
    crt = CrtOfCollection();
    EventManager::InvokeEvent(EventID::GLOBAL_CRT_CHANGED);
}

float DiceBagInfo::CrtOfCollection() const {
    const DiceModule& catalogue = DiceModule::Instance();
    float sum = GameConfig::DICE_CRT;
    for (const auto& [kind, item] : itemsHave) {
        const auto& costs = catalogue.DiceCostDic().at(catalogue.SummaryOf(kind).rare);
        for (int lv = 1; lv <= item.baseLv; ++lv) sum += costs.at(lv).crtLvUp;
    }
    return sum;
}

void DiceBagInfo::CheckAndRepair() {
    for (auto& [kind, item] : itemsHave) item.baseLv = std::max(item.baseLv, DiceModule::Instance().InitBaseLvOf(kind));
}

void DiceBagInfo::FillDefaults() {
    const auto starterDeck = RecordRules::StarterDeck();
    groups.assign(kGroupCount, DiceGroup{{starterDeck.begin(), starterDeck.end()}});
    for (const DiceEnum kind : starterDeck) itemsHave[kind] = DiceItem(kind);
    RefreshCrt();
}

// A kind from a build with more kinds, or a damaged byte, would fail the collection and every battle from now on.
void DiceBagInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckCollection(itemsHave, groups, curGroupIdx, check);
    // It is worked out from the levels alone, so any other value is a damaged byte, which the screens and every shot
    // would multiply by.
    check.Holds(crt == CrtOfCollection(), "a broken critical damage: {}", crt);
    CheckAndRepair();
    if (!check.IsClean()) RefreshCrt();
    ReportMended(check);
}
