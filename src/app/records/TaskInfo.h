#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/records/PlayerDataInfo.h"
#include "app/tasks/DailyLoginReward.h"
#include "app/tasks/Task.h"

// The tasks that the player has been set, and today's login gifts. TaskModule issues them and counts their progress.
class TaskInfo : public PlayerDataInfo<TaskInfo> {
public:
    static constexpr std::string_view kTypeName = "TaskInfo";

    // The record as the cloud save carries it, under these names: tasks and gifts go by their ids.
    struct TaskProgress {
        struct Task {
            int cellid = 0;
            int ct = 0;
            bool isClaim = false;
            std::vector<int> giftIds;

            void Fields(auto&& field) {
                field("cellid", cellid);
                field("ct", ct);
                field("isClaim", isClaim);
                field("giftIds", giftIds);
            }
        };

        std::vector<Task> dts;
        std::vector<Task> wts;
        std::optional<DailyLoginReward> dlr;
        uint8_t thfdtt = 0;
        uint8_t tvfdtt = 0;
        int dtt = 0;
        int wtt = 0;

        void Fields(auto&& field) {
            field("dts", dts);
            field("wts", wts);
            field("dlr", dlr);
            field("thfdtt", thfdtt);
            field("tvfdtt", tvfdtt);
            field("dtt", dtt);
            field("wtt", wtt);
        }
    };

    // Shared, because a dialog may go on showing a task that has been replaced.
    TaskList dailyTasks;
    TaskList weekTasks;
    // Empty until tasks are unlocked.
    std::optional<DailyLoginReward> dailyLoginReward;
    // Today's rerolls: the free ones, and those after an ad.
    uint8_t todayHandFreshDailyTaskTimes = 0;
    uint8_t todayVideoFreshDailyTaskTimes = 0;
    // The days and the weeks for which tasks have been issued.
    int dailyTaskTimes = 0;
    int weekTaskTimes = 0;

    void OnDayRefresh();
    void OnWeekRefresh();

    TaskProgress GetTaskProgress();
    // Takes over a cloud copy, but for the tasks that this version of the game does not know. The caller saves.
    void CovertProgress(const TaskProgress& progress);

    void Fields(auto&& field) {
        field("dailyTasks", dailyTasks);
        field("weekTasks", weekTasks);
        field("dailyLoginReward", dailyLoginReward);
        field("todayHandFreshDailyTaskTimes", todayHandFreshDailyTaskTimes);
        field("todayVideoFreshDailyTaskTimes", todayVideoFreshDailyTaskTimes);
        field("dailyTaskTimes", dailyTaskTimes);
        field("weekTaskTimes", weekTaskTimes);
    }

private:
    void CheckValue() override;
};
