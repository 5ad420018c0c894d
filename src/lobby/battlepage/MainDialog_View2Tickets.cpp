// The battle page's co-op tickets: what is left, the countdown to tomorrow's, and the refill for diamonds.

#include "app/language/MultiLanguageUtil.h"
#include "app/network/NetTimeUtil.h"
#include "app/records/PlayerData.h"
#include "app/timers/TimerManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/boxes/Price.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

constexpr std::string_view kTicketTimer = "PVETimesRefresh";

std::string TicketCount(int tickets) {
    return fmt::format("{}/{}", tickets, GameConfig::PVE_TIMES_MAX);
}

// Runs when the offer is confirmed, so the price is checked at that moment. The purchase fills the
// count up to the maximum instead of adding to it, and one save covers both tickets and diamonds.
void BuyTickets() {
    if (!Price{PriceEnum::Diamond, GameConfig::PVE_PRICE_DIAMOND}.CheckAffordable()) return;
    UserInfo& user = PlayerData::userInfo();
    user.SetPVETimes(GameConfig::PVE_TIMES_MAX);
    user.ConsumeDiamond(GameConfig::PVE_PRICE_DIAMOND, DiamondChangeReasonEnum::PVEA);
    user.Save();
}

void OfferTickets() {
    auto* box = DialogManager::Open<MessageBoxDialog>();
    if (!box) return;
    box->ShowMessage(MultiLanguageUtil::Format(TextId::RefillTickets, GameConfig::PVE_PRICE_DIAMOND),
                     MessageBoxDialog::BtnType::OKCANCEL)
        .SetOkCallBack(BuyTickets);
}

}  // namespace

void MainDialog_View2::InitPVE() {
    pveCDNameTxt->SetText(TicketCount(0));
    pveDiamondNumTxt->SetText(std::to_string(GameConfig::PVE_PRICE_DIAMOND));
    ButtonExtension::AddClick(*pveBtn, {this, &MainDialog_View2::DidClickPVEBtn});
    ButtonExtension::AddClick(*pveDiamondBtn, OfferTickets);
    // The two handlers are called by hand to fill the page from the saved state; the events bring
    // later changes.
    PVETimesDidChange();
    PVERefreshTimeDidChange();
    EventManager::AddEvent(EventID::PVE_TIMES_CHANGED, this, &MainDialog_View2::PVETimesDidChange);
    EventManager::AddEvent(EventID::PVE_REFRESH_TIME_CHANGED, this, &MainDialog_View2::PVERefreshTimeDidChange);
}

void MainDialog_View2::DeInitPVE() {
    // The timer repeats endlessly and its callback writes to this page's text, so it has to end
    // with the page.
    TimerManager::Stop(kTicketTimer);
    EventManager::RemoveEvent(EventID::PVE_TIMES_CHANGED, this, &MainDialog_View2::PVETimesDidChange);
    EventManager::RemoveEvent(EventID::PVE_REFRESH_TIME_CHANGED, this, &MainDialog_View2::PVERefreshTimeDidChange);
}

void MainDialog_View2::PVETimesDidChange() {
    const int tickets = PlayerData::userInfo().PVETimes();
    pveNumTxt->SetText(TicketCount(tickets));
    pveAdBtn->node.SetActive(tickets <= 0);
    pveDiamondBtn->node.SetActive(tickets <= 0);
    // The countdown picture asks for exactly zero tickets, the two refill buttons for zero or
    // fewer.
    pveCDImg->node.SetActive(tickets == 0);
}

void MainDialog_View2::PVERefreshTimeDidChange() {
    // Midnight is fixed when the countdown starts. Worked out afresh on each tick, it would jump a
    // day ahead at midnight and the time left would never reach zero. Started at 23:59:50, the
    // countdown has 10 seconds to run.
    const auto tick = [this, midnight = NetTimeUtil::Now().Date().AddDays(1)] {
        const double left = midnight.SecondsSince(NetTimeUtil::Now());
        if (left > 0) return pveCDTxt->SetText(Utils::StrFromTimeSpan(static_cast<int>(left)));
        PlayerData::timeInfo().StartWaitNextDay();
        // Stop comes before the event, because the event leads back into this method, which starts
        // a timer of the same name for the next midnight. In the reverse order that new timer
        // would be the one stopped.
        TimerManager::Stop(kTicketTimer);
        EventManager::InvokeEvent(EventID::PVE_REFRESH_TIME_CHANGED);
    };
    TimerManager::Start(kTicketTimer, {this, tick}, 0, 1, TimerManager::kEndless);
}
