// What a player sees first, and the screens of the services.

#include "lobby/dialogs/DialogManager.h"
#include "playtest/driver/Playbook.h"
#include "services/ads/ADManager.h"
#include "services/server/TokenErrorDialog.h"
#include "services/social/FBUtil.h"

namespace {

void VisitLaunchScreen(GameSession& session) {
    // Without a network the screen stays; by now the toast that says so has gone.
    session.SetNetwork(false);
    session.Wait(4);
}

void VisitPlaceholderAd(GameSession& session) {
    session.Launch();
    ADManager::ShowAD(AdType::Reward, nullptr, ADAnalyticsID::None);
    session.Wait(2);
    session.Shot("service_ad_playing.png");
    session.WaitFor("btnCollect");
}

void VisitSignInPhrase(GameSession& session) {
    session.Launch();
    FBUtil::Login({});
    session.Wait(1);
    session.Type("seven purple dice");
}

void VisitTokenError(GameSession& session) {
    constexpr int kLayer = 10;
    session.Launch();
    DialogManager::Open<TokenErrorDialog>(kLayer);
    session.Step();
}

}  // namespace

void AddLaunchSubject(Playbook& book) {
    book.AddCommands({{"launch", "", [](GameSession& session, ScriptLine&) { session.Launch(); }}});
    book.AddStops({{"launch", VisitLaunchScreen},
                   {"service_ad_finished", VisitPlaceholderAd},
                   {"service_sign_in", VisitSignInPhrase},
                   {"service_token_error", VisitTokenError}});
}
