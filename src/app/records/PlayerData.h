#pragma once

#include "app/records/ABTestInfo.h"
#include "app/records/AIPlayerDataConfig.h"
#include "app/records/AccountInfo.h"
#include "app/records/AnalyticsInfo.h"
#include "app/records/BattleInfo.h"
#include "app/records/CounterInfo.h"
#include "app/records/DeviceInfo.h"
#include "app/records/DiceBagInfo.h"
#include "app/records/ServerInfo.h"
#include "app/records/SettingInfo.h"
#include "app/records/ShopInfo.h"
#include "app/records/TaskInfo.h"
#include "app/records/TimeInfo.h"
#include "app/records/UserInfo.h"
#include "app/records/VersionInfo.h"

// Everything that the game remembers of the player. The first use loads the records and brings them up to this version
// of the game; after that they are changed in place and never replaced.
//
//     UserInfo& user = PlayerData::userInfo();
//     user.AddGold(100, CoinChangeReasonEnum::Reward);
//     user.Save();
namespace PlayerData {

SettingInfo& settingInfo();
TimeInfo& timeInfo();
CounterInfo& counterInfo();
UserInfo& userInfo();
DeviceInfo& deviceInfo();
VersionInfo& versionInfo();
BattleInfo& battleInfo();
DiceBagInfo& diceBagInfo();
AccountInfo& accountInfo();
ServerInfo& serverInfo();
AnalyticsInfo& analyticsInfo();
ABTestInfo& abTestInfo();
TaskInfo& taskInfo();
ShopInfo& shopInfo();
// Loaded on its own first use, and left out of SaveAll.
AIPlayerDataConfig& playerDataConfig();

// From now on, saves the records that change all the time every two minutes.
void StartAutoSave();
void SaveAll();

}  // namespace PlayerData
