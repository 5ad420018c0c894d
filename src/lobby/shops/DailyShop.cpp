/*
 * Shows the offers held in ShopInfo, one card to a cell, with a countdown to the next day and
 * another to the next restock by ad. Start, later activations and ON_PROGRESS_COVER all go through
 * ResetStatus, which restarts the countdowns and redraws button and cards. ON_DAILYSHOP_FRESH
 * redraws the cards alone.
 */
#include "lobby/shops/DailyShop.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <fmt/core.h>

#include "app/language/MultiLanguageUtil.h"
#include "app/network/NetTimeUtil.h"
#include "app/records/PlayerData.h"
#include "app/shop/ShopModule.h"
#include "app/tasks/TaskModule.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"
#include "lobby/gifts/RewardAd.h"
#include "lobby/shops/DailyShopItem.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

constexpr std::chrono::hours kRestockInterval{6};

// Worked out from the stored time of the last restock: one at 10:00 allows the next at 16:00.
DateTime NextRestockTime() {
    return PlayerData::shopInfo().lastVideoFreshDailyShopTime + kRestockInterval;
}

// Held at zero because hh_mm_ss gives its parts without a sign: 5 seconds too late would otherwise
// read as 5 seconds left.
auto TimeLeftUntil(DateTime moment) {
    return std::chrono::hh_mm_ss(std::max(moment - NetTimeUtil::Now(), DateTime::Duration::zero()));
}

void RestockForAd() {
    // First, so that it is saved together with the new offers.
    PlayerData::shopInfo().lastVideoFreshDailyShopTime = NetTimeUtil::Now();
    ShopModule::Instance().FreshDailyShopCells();
    TaskModule::Instance().OnTaskProcess(TaskType::WatchAdDailyShop);
    PlayerData::taskInfo().Save();
    AnalyticsUtil::LogForPlayer("DailyShopAD");
}

}  // namespace

void DailyShop::OnStarted() {
    // The module draws the first offers when it is made.
    ShopModule::Instance();
    ButtonExtension::AddClick(*resetBtn, {this, &DailyShop::OnResetClick});
    // Lowered only after the module exists, so an activation that comes before the start does not
    // read offers that have yet to be drawn.
    isFirstStart = false;
    ResetStatus();
    EventManager::AddEvent(EventID::ON_DAILYSHOP_FRESH, this, &DailyShop::RefreshItems);
    EventManager::AddEvent(EventID::ON_PROGRESS_COVER, this, &DailyShop::ResetStatus);
}

void DailyShop::OnActivated() {
    if (!isFirstStart) ResetStatus();
}

void DailyShop::OnDestroyed() {
    EventManager::RemoveEvent(EventID::ON_DAILYSHOP_FRESH, this, &DailyShop::RefreshItems);
    EventManager::RemoveEvent(EventID::ON_PROGRESS_COVER, this, &DailyShop::ResetStatus);
}

void DailyShop::ResetStatus() {
    // Without this, every reset would leave one more daily countdown running beside the new one.
    StopAllRoutines();
    StartRoutine(CountDownToTomorrow());
    CheckResetBtn();
    RefreshItems();
}

void DailyShop::RefreshItems() {
    const ShopInfo::Cells& cells = PlayerData::shopInfo().dailyShopCells;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cards are made on demand and then reused. Since i rises by one and a missing card is
        // added at once, items[i] exists below.
        if (i == items.size()) {
            items.push_back(content->BuildChild(std::to_string(i + 1), itemPrefab).Require<DailyShopItem>());
        }
        // An empty cell leaves its card untouched, as SetData needs an offer.
        if (cells[i]) items[i]->SetData(cells[i]);
    }
}

void DailyShop::CheckResetBtn() {
    const bool canRestock = NetTimeUtil::Now() >= NextRestockTime();
    resetBtn->node.SetActive(canRestock);
    resetBtnGrey->SetActive(!canRestock);
    restockCountdown.Stop();
    if (!canRestock) restockCountdown = StartRoutine(CountDownToRestock());
}

void DailyShop::OnResetClick() {
    const auto notify = std::make_shared<RewardADNotify>();
    // The order counts: the restock records its time first, so the check after it finds the next
    // one six hours away and swaps in the grey button.
    notify->onAdReward.Add(RestockForAd);
    notify->onAdReward.Add({this, &DailyShop::CheckResetBtn});
    ShowRewardAd(notify, ADAnalyticsID::RefreshShop);
}

Routine DailyShop::CountDownToTomorrow() {
    while (true) {
        // Counts to the midnight after the last login: a login on day 3 at 18:30 gives day 4 at
        // 00:00.
        const auto left = TimeLeftUntil(PlayerData::timeInfo().lastLoginTime.Date().AddDays(1));
        nextText->SetText(MultiLanguageUtil::Format(TextId::NewOffersIn, left.hours().count(), left.minutes().count()));
        // The text has no seconds, so one update a minute will do.
        co_await WaitSeconds{60};
    }
}

Routine DailyShop::CountDownToRestock() {
    // The time is written before the first wait, so the label never shows a stale value for a
    // second. Once the interval is over, the check brings the button back.
    do {
        const auto left = TimeLeftUntil(NextRestockTime());
        resetNextTimeText->SetText(
            fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
        co_await WaitSeconds{1};
    } while (NetTimeUtil::Now() < NextRestockTime());
    CheckResetBtn();
}
