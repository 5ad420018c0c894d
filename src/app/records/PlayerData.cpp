#include "app/records/PlayerData.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Lasting.h"
#include "framework/tasks/CoroutineTask.h"

namespace {

constexpr float kFirstAutoSaveSeconds = 5;
constexpr float kAutoSaveSeconds = 120;

using RecordList = std::vector<PlayerDataInfoBase*>;

template <class... Records>
RecordList LoadInOrder() {
    return {&Records::Instance()...};
}

struct RecordRegistry {
    bool isStarted = false;
    RecordList needAutoSaveInfo;
    RecordList noNeedAutoSaveInfo;

    void Fill() {
        needAutoSaveInfo = LoadInOrder<TimeInfo, CounterInfo, UserInfo, BattleInfo, DiceBagInfo, AnalyticsInfo>();
        const RecordList allInfo =
            LoadInOrder<SettingInfo, TimeInfo, CounterInfo, UserInfo, DeviceInfo, VersionInfo, BattleInfo, DiceBagInfo,
                        AccountInfo, ServerInfo, AnalyticsInfo, ABTestInfo, TaskInfo, ShopInfo>();
        VersionInfo::Instance().Refresh();

        std::ranges::copy_if(allInfo, std::back_inserter(noNeedAutoSaveInfo), [this](PlayerDataInfoBase* record) {
            return std::ranges::count(needAutoSaveInfo, record) == 0;
        });
        if (noNeedAutoSaveInfo.empty()) Console::Error("[PlayerData] noNeedAutoSaveInfo isEmpty");
    }
};

// The records read one another while they load, so this is entered again before it is done.
RecordRegistry& Registry() {
    auto& registry = Lasting<RecordRegistry>();
    if (!std::exchange(registry.isStarted, true)) registry.Fill();
    return registry;
}

template <class T>
T& RecordOf() {
    Registry();
    return T::Instance();
}

Routine AutoSave() {
    co_await WaitSeconds{kFirstAutoSaveSeconds};
    while (true) {
        for (PlayerDataInfoBase* record : Registry().needAutoSaveInfo) {
            record->Save();
            co_await kNextFrame;
        }
        co_await WaitSeconds{kAutoSaveSeconds};
    }
}

}  // namespace

namespace PlayerData {

SettingInfo& settingInfo() {
    return RecordOf<SettingInfo>();
}
TimeInfo& timeInfo() {
    return RecordOf<TimeInfo>();
}
CounterInfo& counterInfo() {
    return RecordOf<CounterInfo>();
}
UserInfo& userInfo() {
    return RecordOf<UserInfo>();
}
DeviceInfo& deviceInfo() {
    return RecordOf<DeviceInfo>();
}
VersionInfo& versionInfo() {
    return RecordOf<VersionInfo>();
}
BattleInfo& battleInfo() {
    return RecordOf<BattleInfo>();
}
DiceBagInfo& diceBagInfo() {
    return RecordOf<DiceBagInfo>();
}
AccountInfo& accountInfo() {
    return RecordOf<AccountInfo>();
}
ServerInfo& serverInfo() {
    return RecordOf<ServerInfo>();
}
AnalyticsInfo& analyticsInfo() {
    return RecordOf<AnalyticsInfo>();
}
ABTestInfo& abTestInfo() {
    return RecordOf<ABTestInfo>();
}
TaskInfo& taskInfo() {
    return RecordOf<TaskInfo>();
}
ShopInfo& shopInfo() {
    return RecordOf<ShopInfo>();
}
AIPlayerDataConfig& playerDataConfig() {
    return RecordOf<AIPlayerDataConfig>();
}

void StartAutoSave() {
    Registry();
    TaskHelper::Create().Delay(AutoSave()).Execute();
}

void SaveAll() {
    for (PlayerDataInfoBase* record : Registry().needAutoSaveInfo) record->Save();
    for (PlayerDataInfoBase* record : Registry().noNeedAutoSaveInfo) record->Save();
}

}  // namespace PlayerData
