#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "app/config/ConfigHelper.h"
#include "framework/collections/IGroupHelper.h"

// The rows of a table that serve `level`: those with the lowest key that reaches it, or else those with the highest.
template <IConfigBean Row>
std::vector<Row> LevelGroup(int Row::*key, int level, std::string_view variant = {}) {
    auto group = IGroupHelper::SortedAndGetConfigGroup(ConfigTable<Row>{variant}, key,
                                                       [level](int reach) { return reach >= level; });
    return group ? std::move(group->rows) : std::vector<Row>();
}
