/*
 * Turns the SDK's notices into calls on the notifies and keeps one kind of ad loaded. OnNotice
 * drops notices of other formats and queues the rest, and Deliver then looks up the event in a
 * table and tells the ad's own notify first and the lasting one second.
 */
#include "services/ads/MoPubListener.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "services/ads/Loom.h"
#include "services/ads/MoPubBridge.h"

namespace {

struct AdReaction {
    AdSdk::Event event;
    void (*tell)(IAdNotify&);
    const char* logText;
    bool isFailure = false;
};

// With the method as a template argument, each instance is a plain function and fits the table's
// pointer type, as TellOfReward does.
template <auto method>
void Tell(IAdNotify& notify) {
    (notify.*method)();
}

void TellOfReward(IAdNotify& notify) {
    // OnAdReward is not part of IAdNotify, and a virtual base cannot be cast down statically. A
    // notify without it is passed over.
    if (auto* rewarded = dynamic_cast<IRewardAdNotify*>(&notify)) rewarded->OnAdReward();
}

// An ad that expired or would not play is told as a failed load, and as a failure it also leads to
// a new request.
constexpr AdReaction kAdReactions[] = {
    {AdSdk::Event::Loaded, Tell<&IAdNotify::OnAdLoad>, "OnLoaded"},
    {AdSdk::Event::LoadFailed, Tell<&IAdNotify::OnAdLoadFailed>, "OnLoaded Failed ", true},
    {AdSdk::Event::Expired, Tell<&IAdNotify::OnAdLoadFailed>, "OnRewardedVideoExpiredEvent", true},
    {AdSdk::Event::FailedToPlay, Tell<&IAdNotify::OnAdLoadFailed>, "OnRewardedVideoFailedToPlayEvent", true},
    {AdSdk::Event::Clicked, Tell<&IAdNotify::OnAdClick>, "OnClick"},
    {AdSdk::Event::Shown, Tell<&IAdNotify::OnAdShow>, "OnShow"},
    {AdSdk::Event::Closed, Tell<&IAdNotify::OnAdClose>, "OnAdClose"},
    {AdSdk::Event::Rewarded, TellOfReward, "OnAdReward"},
};

const AdReaction& ReactionTo(AdSdk::Event event) {
    // The result of find is dereferenced unchecked, so a new event needs a row in the table.
    return *std::ranges::find(kAdReactions, event, &AdReaction::event);
}

}  // namespace

MoPubListener::MoPubListener(AdSdk& sdk, AdSdk::Format format, AdType adType)
    : format(format), sdk(sdk), adType(adType) {
    sdk.onNotice.Add({kUnowned, [this](const AdSdk::Notice& notice) { OnNotice(notice); }});
}

void MoPubListener::Request(const AdUnit& adUnit) {
    Load(adUnit.id);
    Log("Request");
}

// This may run on a thread of the SDK. Listeners last the whole run, so their actions need no owner.
void MoPubListener::OnNotice(const AdSdk::Notice& notice) {
    using ADBridge::Loom;
    if (notice.format != format) return;
    Loom::QueueOnMainThread({kUnowned, [this, notice] { Deliver(notice); }});
    if (!ReactionTo(notice.event).isFailure) return;
    // The wait counts from the notice, not from its delivery. If the new request fails too, its
    // notice comes through here and queues another.
    Loom::QueueOnMainThread({kUnowned, [this, id = notice.unitId] { Load(id); }}, MoPubBridge::FAILED_RETRY_DELAY);
}

void MoPubListener::Deliver(const AdSdk::Notice& notice) {
    const AdReaction& reaction = ReactionTo(notice.event);
    // Copies, because a notify may show the next ad and so be replaced.
    for (const auto& notify : {adTempNotify, adAlwayNotify}) {
        if (notify) reaction.tell(*notify);
    }
    if (notice.event == AdSdk::Event::Closed) Load(notice.unitId);
    // The table's text for LoadFailed ends in a space because the error is joined to it here.
    Log(reaction.logText + (notice.event == AdSdk::Event::LoadFailed ? notice.error : ""));
}

void MoPubListener::Log(const std::string& what) const {
    MoPubBridge::Log(EnumName(adType) + ' ' + what);
}
