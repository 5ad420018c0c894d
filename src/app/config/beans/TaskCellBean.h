#pragma once

#include <string_view>

#include "app/enums/TaskBattleType.h"
#include "app/enums/TaskType.h"

// A task that can be set. The table has the variants below; the two first ones are the fixed plan of a new player.
struct TaskCellBean {
    static constexpr std::string_view kTypeName = "TaskCellBean";
    static constexpr std::string_view kDaily = "Daily";
    static constexpr std::string_view kWeek = "Week";
    static constexpr std::string_view kFirstDaily = "FirstDaily";
    static constexpr std::string_view kFirstWeek = "FirstWeek";
    static constexpr int kAnyItem = -100;

    int id = 0;
    int taskCellType = 0;
    // The row serves players up to this level.
    int playerLv = 0;
    // Which of the two daily slots it fills: 1 or 2.
    int taskdiff = 0;
    TaskType taskType{};
    int taskNeedTimes = 0;
    // The virus, die, rarity or chest that counts, or kAnyItem.
    int taskItemId = 0;
    TaskBattleType taskBattleType{};
    // Its group of TaskAwardsBean.
    int awardsLevel = 0;

    void Fields(auto&& field) {
        field("id", id);
        field("taskCellType", taskCellType);
        field("playerLv", playerLv);
        field("taskdiff", taskdiff);
        field("taskType", taskType);
        field("taskNeedTimes", taskNeedTimes);
        field("taskItemId", taskItemId);
        field("taskBattleType", taskBattleType);
        field("awardsLevel", awardsLevel);
    }
};
