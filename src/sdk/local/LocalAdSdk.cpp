/*
 * Request marks a video unit as loaded, IsReady looks for the mark, and Show uses it up and opens
 * the panel. Listeners follow all this through onNotice.
 */
#include "sdk/local/LocalAdSdk.h"

#include "lobby/dialogs/DialogManager.h"
#include "sdk/local/AdPanelDialog.h"
#include "sdk/local/StandIn.h"

void LocalAdSdk::Initialise() {
    StandIn::AnswerLater({this, [this] { onInitialised(); }});
}

void LocalAdSdk::Request(Format format, const std::string& unitId) {
    // Copies the format and the unit id, because the caller's string may be gone when the answer
    // runs.
    const auto answer = [=, this] {
        if (format != Format::RewardedVideo || unitId.empty()) {
            return onNotice({format, Event::LoadFailed, unitId, "There is no ad for this unit"});
        }
        // Marked before the notice, so a listener that calls Show at once finds the video ready.
        loadedVideos.insert(unitId);
        onNotice({format, Event::Loaded, unitId});
    };
    StandIn::AnswerLater({this, answer});
}

bool LocalAdSdk::IsReady(Format format, const std::string& unitId) const {
    return format == Format::RewardedVideo && loadedVideos.contains(unitId);
}

void LocalAdSdk::Show(Format format, const std::string& unitId) {
    if (!IsReady(format, unitId)) return onNotice({format, Event::FailedToPlay, unitId, "No ad is loaded"});
    // One load is good for one showing; the next needs a new Request.
    loadedVideos.erase(unitId);

    // The inner action keeps its own copies, as it runs after Show has returned.
    const auto raising = [&](Event event) { return Action<>{this, [=, this] { onNotice({format, event, unitId}); }}; };
    auto& panel = *DialogManager::Open<AdPanelDialog>(StandIn::kDialogLayer);
    panel.onWatchedToEnd = raising(Event::Rewarded);
    panel.OnClose(raising(Event::Closed));

    onNotice({format, Event::Shown, unitId});
    onImpression(unitId, {.formatName = "Rewarded Video",
                          .placementId = "placeholder",
                          .networkName = "local",
                          .json = R"({"network":"local","revenue":0})"});
}
