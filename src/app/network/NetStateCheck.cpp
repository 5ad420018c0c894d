/*
 * Tests the connection with up to five HTTP requests, one after another, and stops at the first
 * without an error. Check begins a run, Try sends a request and plans the next, and Finish records
 * the result and calls back. CheckInLoop repeats Check through the retry of an error dialog.
 */
#include "app/network/NetStateCheck.h"

#include "app/online/OnlineConfigHelper.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/NetErrorDialog.h"
#include "services/analytics/AnalyticsUtil.h"
#include "settings/Settings.h"

namespace {

constexpr int kCheckTries = 5;
// If every try times out, a run takes about 5 × 10 + 4 × 0.2 = 50.8 seconds.
constexpr float kTryTimeoutSeconds = 10;
constexpr float kSecondsBetweenTries = 0.2f;
constexpr float kSecondsBeforeRetry = 1;

std::string OwnProbeUrl() {
    return OnlineConfigHelper::S3Url() + "servertime.csv";
}

// The third and the fourth try go to a public site, in case it is only the content host that is down.
std::string ProbeUrl(int triesLeft) {
    // The count runs down from 5, so 3 and 2 are the third and fourth tries.
    if (triesLeft != 3 && triesLeft != 2) return OwnProbeUrl();
    const auto& sites = Settings::Get().probeSites;
    return sites[Random::Cosmetic().Range(0, static_cast<int>(sites.size()))];
}

}  // namespace

void NetStateCheck::Check(Action<bool> onFinish) {
    // A call during a run gets false at once, whatever that run finds later. Neither case here
    // changes isConnect.
    if (isChecking || !Http::IsReachable(OwnProbeUrl())) return onFinish(false);
    isChecking = true;
    Try(kCheckTries, onFinish);
}

void NetStateCheck::CheckInLoop(Action<> onConnect) {
    const auto retry = [this, onConnect] {
        TaskHelper::Create().Delay(kSecondsBeforeRetry).Do({this, [=, this] { CheckInLoop(onConnect); }}).Execute();
    };
    Check({this, [=, this](bool isConnected) { isConnected ? onConnect() : NetErrorDialog::Show({this, retry}); }});
}

void NetStateCheck::Try(int triesLeft, const Action<bool>& onFinish) {
    const std::string url = ProbeUrl(triesLeft);
    const auto judge = [=, this](const HttpResponse& response) {
        if (!response.IsError()) return Finish(true, onFinish);
        if (triesLeft > 1) {
            const auto tryAgain = [=, this] { Try(triesLeft - 1, onFinish); };
            TaskHelper::Create().Delay(kSecondsBetweenTries).Do({this, tryAgain}).Execute();
            return;
        }
        AnalyticsUtil::Log("NetState_Error", "url", url);
        Finish(false, onFinish);
    };
    Http::Send({.url = url, .timeoutSeconds = kTryTimeoutSeconds}, {this, judge});
}

void NetStateCheck::Finish(bool result, const Action<bool>& onFinish) {
    // Cleared before the callback, so that onFinish can start a new Check straight away.
    isChecking = false;
    isConnect = result;
    onFinish(result);
}
