/*
 * Gives a player a bonus for watching a rewarded video to its end. The PvP video's reward sets a
 * saved pending flag and a skip clears it; its button stays hidden while the flag is set, while
 * the cooldown runs or while the tutorial is short of the co-op step. That component follows the
 * flag through an event and the end of the cooldown through a named timer, and drops both when
 * destroyed. The PvE video just adds one co-op ticket and saves.
 */
#include "lobby/battlepage/BuffButtons.h"

#include "app/records/PlayerData.h"
#include "app/timers/TimerManager.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "framework/events/EventManager.h"
#include "lobby/gifts/RewardAd.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

constexpr std::string_view kBonusCooldownTimer = "PVPADCDTime";

// Seconds until the bonus is on offer again; zero or less means the wait is over. With a cooldown
// of 1800, a last watch at 10000 and a clock at 11000, 800 are left.
int64_t BonusCooldownLeft() {
    return PlayerData::userInfo().lastWatchedPVPAdTime + GameConfig::PVP_AD_CD_TIME - Time::UnixSeconds();
}

void SetDuelBonus(bool isPending) {
    PlayerData::userInfo().SetIsWatchedPVPAd(isPending);
    PlayerData::userInfo().Save();
}

void GrantTicket() {
    UserInfo& user = PlayerData::userInfo();
    user.SetPVETimes(user.PVETimes() + 1);
    user.Save();
}

}  // namespace

void PVPBuffButton::ShowAD() {
    const auto notify = std::make_shared<RewardADNotify>();
    notify->onAdReward.Add([] { SetDuelBonus(true); });
    notify->onAdSkip.Add([] { SetDuelBonus(false); });
    notify->onAdClose.Add({this, &PVPBuffButton::RefreshADBtnStatus});
    ShowRewardAd(notify, ADAnalyticsID::PVP_AD);
}

void PVPBuffButton::RefreshADBtnStatus() {
    isCDDown = PlayerData::counterInfo().GuideStepID >= GameConfig::GUIDE_ID_PVE_STEP0 &&
               !PlayerData::userInfo().isWatchedPVPAd && BonusCooldownLeft() <= 0;
    btnBuff->node.SetActive(isCDDown);
}

void PVPBuffButton::RefreshBattleImage() {
    const bool isPending = PlayerData::userInfo().isWatchedPVPAd;
    buffIngImg->node.SetActive(isPending);
    extraHint->SetActive(isPending);
}

void PVPBuffButton::PVPAdWatchedFlagDidChange() {
    RefreshADBtnStatus();
    RefreshBattleImage();
    const int64_t left = BonusCooldownLeft();
    // A pending bonus hides the button whatever the clock says, so the countdown can wait for the
    // next change of the flag.
    if (left <= 0 || PlayerData::userInfo().isWatchedPVPAd) return;
    // No flag changes when the wait ends, so a timer has to bring the button back.
    TimerManager::Start(kBonusCooldownTimer, {this, &PVPBuffButton::RefreshADBtnStatus}, static_cast<double>(left));
}

void PVPBuffButton::OnStarted() {
    ButtonExtension::AddClick(*btnBuff, {this, &PVPBuffButton::ShowAD});
    // The event reports changes only, so the saved state is shown once here.
    PVPAdWatchedFlagDidChange();
    EventManager::AddEvent(EventID::PVP_AD_WATCHEDFLAG_CHANGED, this, &PVPBuffButton::PVPAdWatchedFlagDidChange);
    EventManager::AddEvent(EventID::AMEND_CANVAS, this, &PVPBuffButton::RefreshADBtnStatus);
}

void PVPBuffButton::OnDestroyed() {
    EventManager::RemoveEvent(EventID::PVP_AD_WATCHEDFLAG_CHANGED, this, &PVPBuffButton::PVPAdWatchedFlagDidChange);
    EventManager::RemoveEvent(EventID::AMEND_CANVAS, this, &PVPBuffButton::RefreshADBtnStatus);
    TimerManager::Stop(kBonusCooldownTimer);
}

void PVEBuffButton::ShowAD() {
    const auto notify = std::make_shared<RewardADNotify>();
    notify->onAdReward.Add(GrantTicket);
    ShowRewardAd(notify, ADAnalyticsID::PVE_AD);
}

void PVEBuffButton::OnStarted() {
    ButtonExtension::AddClick(*btnBuff, {this, &PVEBuffButton::ShowAD});
}
