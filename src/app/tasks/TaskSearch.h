#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>

#include "app/tasks/Task.h"

// Finds the tasks that count a deed. Deeds are reported at every kill and merge, so each answer is worked out once.
class TaskSearch {
public:
    struct SearchCell {
        TaskType taskType{};
        TaskBattleType battleType{};
        std::optional<int> taskItemId;

        auto operator<=>(const SearchCell&) const = default;
    };

    // Starts over with the tasks that the player has now.
    void Fresh();
    // Null when there are none. Shared, so that a Fresh does not take the list from under whoever walks it.
    std::shared_ptr<const TaskList> Find(const SearchCell& deed);
    // The daily tasks, then the weekly one.
    const TaskList& AllTasks() const { return allTasks; }

private:
    // Has an entry only for the types of the current tasks.
    std::map<TaskType, std::map<SearchCell, std::shared_ptr<const TaskList>>> cacheDic;
    TaskList allTasks;
};
