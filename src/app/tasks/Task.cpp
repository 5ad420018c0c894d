/*
 * Draws a task's rewards and words its description. The rewards come from an award row for the
 * task's level, drawn on first request and then kept in the task. The description is put together
 * from a table that maps each task type to a text, an optional run of item names and whether the
 * kind of battle is added.
 */
#include "app/tasks/Task.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/TaskAwardsBean.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/serialize/Json.h"
#include "app/tasks/LevelGroup.h"
#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "framework/collections/ListExtension.h"

namespace {

// The first of each run of texts that name a task's item.
constexpr int kDiceNames = 0;
// An item's name is the text at the start of its run plus taskItemId: item 2 of a monster task is
// the second text after MonsterNormal. The texts of a run must therefore stay together and in the
// order of the item ids. For dice the run starts at 0, so the item id is itself the text id.
constexpr int kMonsterNames = ToInt(TextId::MonsterNormal);
constexpr int kRarityNames = ToInt(TextId::TaskRarityNormal);
constexpr int kChestNames = ToInt(TextId::GoldChest);

struct TaskWording {
    TaskType type;
    TextId text;
    std::optional<int> itemNames;
    bool namesBattle = true;
};

// A task type without a row here makes GetDescription throw, so a new type needs one.
constexpr TaskWording kTaskWordings[] = {
    {TaskType::KillVirus, TextId::TaskKillVirus, kMonsterNames},
    {TaskType::PveWave, TextId::TaskPveWave, {}, false},
    {TaskType::KillBossVirus, TextId::TaskKillBoss, kMonsterNames},
    {TaskType::KillAnyVirus, TextId::TaskKillAnyVirus},
    {TaskType::BattleTimes, TextId::TaskBattle},
    {TaskType::BattleWinTimes, TextId::TaskWin},
    {TaskType::BattleTimesWithDice, TextId::TaskBattleWith, kDiceNames},
    {TaskType::BattleTimesWithRareDice, TextId::TaskBattleWith, kRarityNames},
    {TaskType::OpenBox, TextId::TaskOpenBox, kChestNames},
    {TaskType::GetRareDicePiece, TextId::TaskGetRareChips, kRarityNames},
    {TaskType::GetDicePiece, TextId::TaskGetChips},
    {TaskType::DiceLvUp, TextId::TaskLevelUp},
    {TaskType::DiceMerge, TextId::TaskMerge},
    {TaskType::DicePowerUp, TextId::TaskPowerUp, kDiceNames},
    {TaskType::DiceRarePowerUp, TextId::TaskPowerUp, kRarityNames},
    {TaskType::DicePowerUpAny, TextId::TaskPowerUpAny},
    {TaskType::CostSp, TextId::TaskSpendSp},
    {TaskType::WatchAd, TextId::TaskWatchAd},
    {TaskType::WatchAdDailyShop, TextId::TaskRestockShop, {}, false},
    {TaskType::FinishTask, TextId::TaskFinishTasks},
    {TaskType::LinkAccount, TextId::TaskLinkAccount},
};

std::string BattleSuffix(TaskBattleType battleType) {
    const auto suffix = [](TextId text) { return ", " + MultiLanguageUtil::Get(text); };
    switch (battleType) {
        case TaskBattleType::PVP: return suffix(TextId::TaskInPvp);
        case TaskBattleType::PVE: return suffix(TextId::TaskInCoop);
        case TaskBattleType::PVP_PVE: return suffix(TextId::TaskInPvpOrCoop);
        case TaskBattleType::Train: return suffix(TextId::TaskInPractice);
        // A task that is not tied to one of these kinds of battle gets no suffix.
        default: return {};
    }
}

std::string DeedText(const TaskWording& wording, const TaskCellBean& cell) {
    if (!wording.itemNames) return MultiLanguageUtil::Format(wording.text, cell.taskNeedTimes);

    const std::string& item = MultiLanguageUtil::Get(*wording.itemNames + cell.taskItemId);
    // The boss text is given the name alone, without a count. The other texts with an item take
    // the count first and the name second.
    if (cell.taskType == TaskType::KillBossVirus) return MultiLanguageUtil::Format(wording.text, item);
    return MultiLanguageUtil::Format(wording.text, cell.taskNeedTimes, item);
}

}  // namespace

const std::vector<GiftBean>& Task::GiftBeans() {
    // Once drawn, the rewards are saved with the task, so a loaded task does not draw again.
    if (giftBeans.empty()) {
        // The row is copied because LevelGroup's list is a temporary that is gone after this
        // statement.
        const TaskAwardsBean award = GetRandomItem(LevelGroup(&TaskAwardsBean::awardsLevel, cell.awardsLevel));
        giftBeans = GiftsWithIds({award.giftID1, award.giftID2});
    }
    return giftBeans;
}

std::vector<GiftBean> Task::GiftsWithIds(const std::vector<int>& ids) {
    std::vector<GiftBean> gifts;
    // Walks the gift table rather than the ids, so the ids {7, 7} give gift 7 once and an id
    // without a row gives nothing.
    std::ranges::copy_if(ConfigHelper::GetConfig<GiftBean>(), std::back_inserter(gifts),
                         [&](const GiftBean& gift) { return std::ranges::count(ids, gift.ID) > 0; });
    return gifts;
}

std::string Task::GetDescription() const {
    const auto wording = std::ranges::find(kTaskWordings, cell.taskType, &TaskWording::type);
    if (wording == std::end(kTaskWordings)) {
        Console::Error(fmt::format("[Task] Error TaskType: {0}, {1}", ToInt(cell.taskType), Json::From(cell).Dump()));
        throw std::out_of_range("TaskCellBean.taskType");
    }
    return DeedText(*wording, cell) + (wording->namesBattle ? BattleSuffix(cell.taskBattleType) : "");
}
