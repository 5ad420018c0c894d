/*
 * Plays the lobby through a GameSession and checks what a player would see in it. Every test
 * begins with a launch and one second of play, because the helpers dereference the lobby's global
 * instances without checking them. The usual path is to write a value straight into the PlayerData
 * records, make the view take it up by showing the lobby again, raising an event or calling the
 * view, let session time pass, and only then read the widgets.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/config/ConfigHelper.h"
#include "app/config/Global.h"
#include "app/network/NetTimeUtil.h"
#include "ai/matching/MatchingDialog.h"
#include "app/records/PlayerData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Slider.h"
#include "framework/events/EventManager.h"
#include "kit/Theme.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/pass/PassRewardNode.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/settings/UserInfoDialog.h"
#include "lobby/shell/MainDialog.h"
#include "lobby/shell/UITopView.h"
#include "lobby/signin/SigninDialog.h"
#include "playtest/driver/GameSession.h"
#include "support/LongNames.h"

namespace {

class LobbyTest : public testing::Test {
protected:
    void SetUp() override {
        session.Launch();
        session.Wait(1);
    }

    static MainDialog_View2& Page() { return *MainDialog_View2::Instance; }
    static void ShowLobby(bool isShown) { MainDialog::instance->node.SetActive(isShown); }
    std::string Reading(std::string_view path) { return session.Require(path).Require<Text>().GetText(); }

    GameSession session;
    // These references are bound when the fixture is constructed, before SetUp launches the game,
    // so the records have to remain the same objects through the launch.
    UserInfo& user = PlayerData::userInfo();
    CounterInfo& counters = PlayerData::counterInfo();
};

TEST_F(LobbyTest, TabsTurnThePages) {
    for (const auto& [tab, page] :
         {std::pair{"tabShop", "ShopPage"}, {"tabDice", "CollectionPage"}, {"tabBattle", "BattlePage"}}) {
        session.Tap(tab);
        session.Wait(0.5);
        EXPECT_NEAR(session.Require(page).CanvasPosition().x, 0, 0.5) << page;
        EXPECT_EQ(session.Require(tab).Require<Image>().sprite.Name(), "btn13");
    }
    // The loop left the battle tab selected, so the dice tab, which showed btn13 one pass earlier,
    // must have gone back to btn14.
    EXPECT_EQ(session.Require("tabDice").Require<Image>().sprite.Name(), "btn14");
}

TEST_F(LobbyTest, TheLongestNamesStayReadableWhereverTheNameShowsAndShortOnesShowWhole) {
    auto& profile = *DialogManager::Open<UserInfoDialog>(1);
    session.Wait(0.5);
    for (const LongNames::Case& shown : LongNames::kCases) {
        PlayerData::accountInfo().nickname = shown.name;
        // The nickname is assigned directly to the record, so the two views that stay open through
        // the loop are refreshed by hand.
        UITopView::instance->RefreshName();
        profile.RefreshName();
        // The search shows the name as it opens, and is left before it finds anyone.
        auto& matching = *DialogManager::Open<MatchingDialog>(1);
        session.Wait(0.2);
        const struct {
            std::string_view where;
            const Text& label;
        } labels[]{{"the top bar", *UITopView::instance->nicknameTxt},
                   {"the profile", *profile.txtName},
                   {"the profile", *profile.nicknameTxt},
                   {"the search", *matching.nicknameTxt}};
        // The labels are references into the open dialogs, so they have to be checked before the
        // search is closed.
        for (const auto& [where, label] : labels) LongNames::ExpectReadable(label, shown, where);
        DialogManager::Close<MatchingDialog>();
        session.Wait(0.2);
    }
}

TEST_F(LobbyTest, TheSignInListRestsOnTheLastDaysClaimed) {
    // The list shows the three days before the next one, and goes no farther than its end.
    for (const auto& [claimed, scroll] : {std::pair{5, 250.0f}, {10, 833.0f}}) {
        counters.signinDays = claimed;
        auto& signin = *DialogManager::Open<SigninDialog>(1);
        session.Wait(1);
        EXPECT_FLOAT_EQ(signin.scrollContent->AnchoredPosition().y, scroll) << claimed << " days claimed";
        DialogManager::Close<SigninDialog>();
        session.Wait(1);
    }
}

TEST_F(LobbyTest, AnInterruptedCountUpEndsOnThePresentTrophies) {
    ShowLobby(false);
    user.Grail = 75;
    // The two numbers add up to the 75 trophies set above: a count from 40 that gains 35. After
    // 0.7 seconds the label must still read 40, which puts the interruption below ahead of any
    // visible change.
    UITopView::SetShowCollectGrailEffect(40, 35);
    ShowLobby(true);
    session.Wait(0.7);
    EXPECT_EQ(Reading("grailSld/Label"), "40");

    ShowLobby(false);
    // 69 lies between the old start and the old goal of 75, so a count that carried on to its
    // former goal would end on the wrong number. The gain left in numIncreGrail must be zero as
    // well.
    user.Grail = 69;
    ShowLobby(true);
    session.Wait(4);
    EXPECT_EQ(Reading("grailSld/Label"), "69");
    EXPECT_EQ(Reading("btnPlayer/Level/Text"), "2");
    EXPECT_FLOAT_EQ(UITopView::instance->grailSld->Value(), 0.1f);
    EXPECT_EQ(UITopView::numIncreGrail, 0);
}

TEST_F(LobbyTest, PendingPiecesAreBookedOnceWhetherOrNotTheNextBattleWaitsForThem) {
    for (const double stay : {0.7, 3.0}) {
        ShowLobby(false);
        user.BoxPieceNum = 0;
        user.temporaryBoxPiece = 6;
        ShowLobby(true);
        session.Wait(stay);
        // A stay of 0.7 seconds ends before the pieces are booked, and one of 3 seconds after it.
        // Hiding the lobby must book them in the first case and add nothing in the second, where
        // booking twice would give 12.
        EXPECT_EQ(user.BoxPieceNum, stay > 2 ? 6 : 0);
        ShowLobby(false);
        EXPECT_EQ(user.BoxPieceNum, 6);
        EXPECT_EQ(user.temporaryBoxPiece, 0);
    }
}

TEST_F(LobbyTest, AnInterruptedTutorialResumesAtAStepThatCanBePlayed) {
    // Steps 15, 50 and 60 stay as they are, 37 goes ahead to 39, and step 32 depends on the pieces
    // held. With 39 held it goes on to 33; with 2 held and 38 pending it falls back to 30,
    // although they add up to 40, so pending pieces do not count.
    const struct {
        int step, held, pending, resumed;
    } kCases[] = {{15, 0, 0, 15}, {21, 0, 0, 20}, {29, 0, 0, 20}, {31, 0, 0, 30}, {32, 2, 38, 30}, {32, 39, 0, 33},
                  {36, 0, 0, 33}, {37, 0, 0, 39}, {49, 0, 0, 40}, {50, 0, 0, 50}, {52, 0, 0, 51},  {60, 0, 0, 60}};
    for (const auto& [step, held, pending, resumed] : kCases) {
        counters.GuideStepID = step;
        user.BoxPieceNum = held;
        user.temporaryBoxPiece = pending;
        Page().AmendTimeLine();
        EXPECT_EQ(counters.GuideStepID, resumed) << "from step " << step;
    }
}

TEST_F(LobbyTest, TrophiesLieBetweenTheStopsOfThePass) {
    // The first stops are at 30, 60 and 100 trophies.
    for (const auto& [grail, width] : {std::pair{0, 109}, {15, 247}, {30, 384}, {45, 522}, {100, 934}}) {
        EXPECT_EQ(Page().CalcWidthByGrail(grail), width) << grail;
    }
    const int last = ConfigHelper::GetConfig<PassRewardBean>().back().Grail;
    EXPECT_EQ(Page().CalcWidthByGrail(last), 109 + 70 * 275);
    EXPECT_GT(Page().CalcWidthByGrail(last + 10), 109 + 70 * 275);
}

TEST_F(LobbyTest, ARestoreMakesAClaimedGiftClaimableOrLockedAgain) {
    user.AddGrail(30);
    session.Wait(1);
    const int gold = user.Gold;
    const auto& gift = session.Require("NormalRow/0").Require<PassRewardNode>();
    // The first pass restores the gift with 30 trophies reached, so it can be claimed again in the
    // second; that pass restores it with none, which leaves it locked. The gold grows by one gift
    // a pass, since a restore takes nothing back.
    for (int claims = 1; claims <= 2; ++claims) {
        EXPECT_EQ(Global::availableNodes.size(), 2u);
        session.Tap("NormalRow/0");
        session.Wait(2);
        EXPECT_EQ(user.Gold, gold + claims * gift.giftBean->Num);
        EXPECT_EQ(gift.img->tone, Tone::HalfGrey);
        EXPECT_EQ(Global::availableNodes.size(), 1u);

        user.NormalPass[0] = PassNodeState::Locked;
        user.MaxGrail = claims == 1 ? 30 : 0;
        // The state and the trophies above are plain assignments, so this call is what makes the
        // pass work out again which gifts are available.
        user.RefreshPassReward();
        session.Wait(0.5);
        EXPECT_EQ(gift.IsRewardAvailable(), claims == 1);
        EXPECT_EQ(gift.img->tone, Tone::Normal);
        EXPECT_FALSE(gift.imgGot->node.IsActive());
    }
}

TEST_F(LobbyTest, TheDuelBonusIsOfferedAgainHalfAnHourAfterItWasPaid) {
    session.Tap("btnBuff");
    session.WaitFor("btnCollect");
    session.Tap("btnCollect");
    session.Wait(1);
    EXPECT_TRUE(user.isWatchedPVPAd);
    EXPECT_TRUE(session.Find("buffIngImg"));
    EXPECT_FALSE(session.Find("btnBuff"));

    user.SetIsWatchedPVPAd(false);
    // Moving the payment into the past leaves at most 5 seconds of the cooldown, so the test need
    // not sit through all of it. The button must still be absent after 4 seconds and be back 2
    // seconds later.
    user.lastWatchedPVPAdTime -= GameConfig::PVP_AD_CD_TIME - 5;
    EventManager::InvokeEvent(EventID::PVP_AD_WATCHEDFLAG_CHANGED);
    session.Wait(4);
    EXPECT_FALSE(session.Find("buffIngImg"));
    EXPECT_FALSE(session.Find("btnBuff"));
    session.Wait(2);
    EXPECT_TRUE(session.Find("btnBuff"));
}

TEST_F(LobbyTest, MidnightRefillsTheTicketsAndRestartsTheCountdown) {
    user.SetPVETimes(0);
    // The absence ends 6 seconds before midnight. The wait of 1.5 seconds leaves about 4.5 on the
    // countdown, and the next 8 carry the session some 3.5 seconds into the new day.
    session.Away(NetTimeUtil::Now().Date().AddDays(1).SecondsSince(NetTimeUtil::Now()) - 6);
    session.Wait(1.5);
    EXPECT_TRUE(Reading("pveCDTxt").starts_with("00:0")) << Reading("pveCDTxt");
    session.Wait(8);
    EXPECT_EQ(Reading("pveNum/Text"), "5/5");
    EXPECT_TRUE(Page().pveCDTxt->GetText().starts_with("23:59")) << Page().pveCDTxt->GetText();
}

TEST_F(LobbyTest, PracticeOpensWithTheFourthBattle) {
    counters.isPracticeHintShow = false;
    for (const int battles : {3, 4}) {
        ShowLobby(false);
        PlayerData::battleInfo().SetNumPVPA(battles);
        ShowLobby(true);
        session.Wait(1.5);
        EXPECT_EQ(session.Find("trainBtn") != nullptr, battles == 4);
    }
    // The button behind can be tapped only once nothing covers it, so btnOk comes first.
    session.Tap("btnOk");
    session.Wait(1);
    session.Tap("trainBtn");
    session.WaitFor("PracticeFieldDialog");
    EXPECT_FALSE(session.Find("MainDialog"));
}

}  // namespace
