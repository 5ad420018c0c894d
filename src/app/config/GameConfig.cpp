#include "app/config/GameConfig.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/PlayerLvDataBean.h"

namespace GameConfig {

const ReadOnlyHashSet<int>& PVE_Special() {
    static const ReadOnlyHashSet<int> waves = {3, 8, 13, 18, 23};
    return waves;
}

const ReadOnlyHashSet<int>& lunarMorphNeedNum() {
    static const ReadOnlyHashSet<int> counts = {3, 5, 7};
    return counts;
}

const ReadOnlyHashSet<int>& solarMorphNeedNum() {
    static const ReadOnlyHashSet<int> counts = {1, 4, 9};
    return counts;
}

const GameConfigBean& Data() {
    const GameConfigBean* data = ConfigHelper::GetConfig<GameConfigBean>(0);
    if (!data) throw std::out_of_range("the table GameConfigBean is empty");
    return *data;
}

std::span<const PlayerLvDataBean> PlayerLvDataList() {
    return ConfigHelper::GetConfig<PlayerLvDataBean>();
}

int PlayerLvForGrailNum(int grailNum) {
    const auto levels = PlayerLvDataList();
    if (levels.size() < 2) return static_cast<int>(levels.size()) - 1;
    const auto next = std::ranges::upper_bound(levels, grailNum, {}, &PlayerLvDataBean::grailNum);
    return std::max(1, static_cast<int>(next - levels.begin()));
}

}  // namespace GameConfig
