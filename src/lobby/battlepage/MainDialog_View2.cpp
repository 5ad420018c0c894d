#include "lobby/battlepage/MainDialog_View2.h"

#include <utility>

#include "app/records/PlayerData.h"
#include "services/analytics/AnalyticsUtil.h"

void MainDialog_View2::OnStarted() {
    AnalyticsInfo& analytics = PlayerData::analyticsInfo();
    if (std::exchange(analytics.firstHome, true)) return;
    analytics.Save();
    AnalyticsUtil::Log("FreshFunnel_FirstHome");
}
