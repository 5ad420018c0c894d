/*
 * Posts the launch to the analytics back end once the device record is refreshed or ten seconds
 * have passed. The two methods share one flag, which RefreshDeviceInfo sets and ReadyToLogin waits
 * on.
 */
#include "services/analytics/ZephalAnalyticsLogin.h"

#include "app/launch/AndroidNative.h"
#include "app/records/PlayerData.h"
#include "framework/tasks/CoroutineTask.h"
#include "services/analytics/ZephalAnalytics.h"

void ZephalAnalyticsLogin::RefreshDeviceInfo() {
    PlayerData::deviceInfo().Refresh({kUnowned, [isRefreshed = isDeviceInfoRefresh] { *isRefreshed = true; }});
}

void ZephalAnalyticsLogin::ReadyToLogin() {
    constexpr double kPatienceSeconds = 10;
    const auto isReady = [isRefreshed = isDeviceInfoRefresh, deadline = Time::Now() + kPatienceSeconds] {
        return *isRefreshed || Time::Now() >= deadline;
    };
    // Reads the record when it runs, not when it is scheduled, so refreshed identifiers are the
    // ones sent.
    const auto logIn = [] {
        const DeviceInfo& device = PlayerData::deviceInfo();
        ZephalAnalytics::UserLogin(device.idfa, std::to_string(device.user_id), AndroidNative::GetVersionCode());
    };
    TaskHelper::Create().Delay(WaitUntil(isReady)).Do(logIn).Execute();
}
