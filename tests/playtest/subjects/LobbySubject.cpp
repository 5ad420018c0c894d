// The lobby's frame and its battle page, in each of their states.

#include "app/config/ConfigHelper.h"
#include "app/records/PlayerData.h"
#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/shell/MainDialog.h"
#include "lobby/shell/UITopView.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Playbook.h"

namespace {

// Shared, because VisitWinningsFlyingIn must pass the count that LaunchSeasoned left behind as the
// one from which the counter starts.
constexpr int kSeasonedTrophies = 205;

// A player some way along the pass, who has left the gifts of its fourth stop and later unclaimed.
void LaunchSeasoned(GameSession& session) {
    constexpr int kClaimedStops = 3;
    PlayerData::battleInfo().SetNumPVPA(12);
    UserInfo& user = PlayerData::userInfo();
    // Climbs to 245 and then falls back by 40, so the player stands at 205 but has once been
    // higher, unlike one who was simply given 205.
    user.AddGrail(kSeasonedTrophies + 40);
    user.AddGrail(-40);
    // One more than on the other row: entries 0 to 3 are claimed here and 0 to 2 there, so the
    // next gifts are entry 4 and entry 3.
    std::fill_n(user.NormalPass.begin(), kClaimedStops + 1, PassNodeState::Claimed);
    std::fill_n(user.VipPass.begin(), kClaimedStops, PassNodeState::Claimed);
    user.Gold = 2840;
    user.Diamond = 165;
    user.BoxPieceNum = 28;
    // The records are filled in before the launch, so that the lobby already opens with them.
    session.Launch();
    session.Wait(2.5);
}

// Touches no record, so it shows whatever the caller has prepared. VisitEndOfPass relies on this
// and on the launch in here.
void VisitFirstLobby(GameSession& session) {
    session.Launch();
    session.Wait(1.5);
}

void VisitLobbyOutOfTickets(GameSession& session) {
    LaunchSeasoned(session);
    UserInfo& user = PlayerData::userInfo();
    user.SetPVETimes(0);
    user.SetIsWatchedPVPAd(true);
    // Adds the full price of a box to the 28 pieces already there, so that at least one box can be
    // afforded.
    user.AddBoxPiece(GameConfig::Box_Price);
    MainDialog_View2::Instance->ShowPVPGuideHand();
    session.Wait(1);
    // The extra picture is taken before the tap, since the refill that it opens is what the stop
    // itself ends on.
    session.Shot("lobby_no_tickets.png");
    session.Tap("pveDiamondBtn");
    session.Wait(1);
}

void VisitCornerMenu(GameSession& session) {
    LaunchSeasoned(session);
    PlayerData::counterInfo().todaySignined = false;
    // The line above only assigns the field, so the event is what prompts the screens to look at
    // it again.
    EventManager::InvokeEvent(EventID::ON_PROGRESS_COVER);
    session.Tap("btnMenu");
    session.Wait(0.5);
}

void VisitPassClaim(GameSession& session) {
    LaunchSeasoned(session);
    // LaunchSeasoned has claimed entries 0 to 3 of this row, so 4 is the first that can still be
    // claimed.
    session.Tap("NormalRow/4");
    session.Wait(0.35);
}

void VisitEndOfPass(GameSession& session) {
    UserInfo& user = PlayerData::userInfo();
    user.NormalPass.fill(PassNodeState::Claimed);
    user.VipPass.fill(PassNodeState::Claimed);
    // The last entry of the pass table gives the trophies of its end, which holds as long as the
    // table is in rising order.
    user.AddGrail(ConfigHelper::GetConfig<PassRewardBean>().back().Grail);
    user.Gold = 123456789;
    user.Diamond = 654321;
    VisitFirstLobby(session);
}

void VisitWinningsFlyingIn(GameSession& session) {
    constexpr int kTrophiesWon = 35;
    LaunchSeasoned(session);
    // The lobby is hidden while the winnings are written and shown again afterwards, so that it
    // comes back as it would after a battle. The effect is given the old count of 205 and the 35
    // won before AddGrail raises the record to 240.
    MainDialog::instance->node.SetActive(false);
    UITopView::SetShowCollectGrailEffect(kSeasonedTrophies, kTrophiesWon);
    PlayerData::userInfo().AddGrail(kTrophiesWon);
    PlayerData::userInfo().temporaryBoxPiece = 6;
    MainDialog::instance->node.SetActive(true);
    session.Wait(1.4);
}

void VisitLevelChanges(GameSession& session) {
    LaunchSeasoned(session);
    // Falls from 205 to 105, and later rises by 400 to 505. The picture in between is needed
    // because the second change replaces what the first one showed.
    PlayerData::userInfo().AddGrail(-100);
    session.Wait(1);
    session.Shot("lobby_level_down.png");
    PlayerData::userInfo().AddGrail(400);
    session.Wait(1);
}

}  // namespace

void AddLobbySubject(Playbook& book) {
    // Unlike `set`, these change the record as the game does, with all that follows from it.
    book.AddCommands(
        {{"trophies", "N",
          [](GameSession&, ScriptLine& line) { PlayerData::userInfo().AddGrail(static_cast<int>(line.Number())); }},
         {"tickets", "N", [](GameSession&, ScriptLine& line) {
              // The cast drops any fraction that the script gives.
              PlayerData::userInfo().SetPVETimes(static_cast<int>(line.Number()));
          }}});
    book.AddStops({{"lobby", LaunchSeasoned},
                   {"lobby_first", VisitFirstLobby},
                   {"lobby_ticket_refill", VisitLobbyOutOfTickets},
                   {"lobby_menu", VisitCornerMenu},
                   {"lobby_pass_claim", VisitPassClaim},
                   {"lobby_pass_end", VisitEndOfPass},
                   {"lobby_winnings", VisitWinningsFlyingIn},
                   {"lobby_level_up", VisitLevelChanges}});
}
