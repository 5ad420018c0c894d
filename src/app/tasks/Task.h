#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/config/beans/GiftBean.h"
#include "app/config/beans/TaskCellBean.h"

// A daily or weekly task that the player has been set. It keeps copies of its row and its rewards, so that a change of
// the tables does not change a task under way.
class Task {
public:
    TaskCellBean cell;
    // Goes on counting past the target.
    int currentTimes = 0;
    bool isClaimRewards = false;

    Task() = default;
    explicit Task(const TaskCellBean& cell) : cell(cell) {}

    bool IsTaskComplete() const { return currentTimes >= cell.taskNeedTimes; }
    bool IsClaimable() const { return IsTaskComplete() && !isClaimRewards; }
    // The rewards, which are drawn when they are first asked for.
    const std::vector<GiftBean>& GiftBeans();
    // Those drawn so far; empty before the first draw.
    const std::vector<GiftBean>& DrawnGiftBeans() const { return giftBeans; }
    void ResetGiftBeans(std::vector<GiftBean> gifts) { giftBeans = std::move(gifts); }
    std::string GetDescription() const;

    // In the order of the gift table.
    static std::vector<GiftBean> GiftsWithIds(const std::vector<int>& ids);

    void Fields(auto&& field) {
        field("cell", cell);
        field("currentTimes", currentTimes);
        field("isClaimRewards", isClaimRewards);
        field("giftBeans", giftBeans);
    }

private:
    std::vector<GiftBean> giftBeans;
};

using TaskList = std::vector<std::shared_ptr<Task>>;
