/*
 * Checks what the battle screens show and which presses they accept, by finding nodes by path in a
 * running session and comparing their texts, sprites, scales and sorting. Cases set up a situation
 * in the battle's data, such as SP, dice, a wave, a state or damage figures, and then read the
 * view. The guide step sits in the player's counters and some tutorial state is global, so cases
 * that depend on these set them first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/config/Global.h"
#include "app/records/PlayerData.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "battle/screens/BossArt.h"
#include "battle/screens/BossRoulette.h"
#include "battle/screens/DPSView.h"
#include "battle/screens/DamageFigures.h"
#include "battle/screens/PracticeDPSView.h"
#include "battle/screens/panels/FighterMView.h"
#include "battle/screens/panels/UIBattleMDiceUpgradeView.h"
#include "battle/stats/DPSManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/guide/GuideStep.h"
#include "playtest/driver/BattleMoves.h"
#include "support/BattleTest.h"

namespace {

using BattleMoves::Press;

class BattleScreensTest : public BattleTest {
protected:
    static BattleScreen& ShownScreen() { return dynamic_cast<BattleScreen&>(*Running<BattleBase>().view); }

    // The next dice that the player buys are of these entries of the deck.
    void Buy(std::initializer_list<int> entries) {
        // The kind is queued before the press that draws it. Each purchase is funded with exactly
        // its current price, so the balance afterwards is what it was before, and the price is
        // asked again each time.
        for (const int entry : entries) {
            Me().data->buySequence.push_back(Me().data->Items()[entry].type);
            Me().UpdateSPBalance(Me().BuyCost());
            Press(session, "btnBuy");
        }
    }
    void SetSp(int sp) { Me().UpdateSPBalance(sp - Me().data->spBalance); }
    // A letter for each power-up button: whether that part of it shows.
    std::string Showing(std::string_view part) const {
        std::string marks;
        for (int i = 0; i < 5; ++i) marks += session.Find(fmt::format("upgrade{}/{}", i, part)) ? 'x' : '.';
        return marks;
    }
    std::string TextOf(std::string_view path) const { return session.Require(path).Require<Text>().GetText(); }
};

MATCHER_P(IsAtFieldPoint, point, "") {
    // Converts world units to the field's own canvas coordinates, whose origin lies 60 canvas
    // units up, and leaves 0.05 for rounding.
    return glm::distance(arg * kCanvasUnitsPerWorldUnit - Vec2{0, 60}, point) < 0.05f;
}

TEST(RoundClockTest, RoundsUpToMinutesAndSeconds) {
    // A started second counts in full, so 0.2 reads 00:01 and 59.2 becomes 60, a whole minute.
    // Times below zero read 00:00, and the minutes run on past 99 without hours.
    const std::pair<float, const char*> cases[] = {{-3, "00:00"}, {0.2f, "00:01"}, {59.2f, "01:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RoundsScreen::ToDateTime(seconds), text);
}

TEST_F(BattleScreensTest, ALaneKnowsItsWayForwardsAndBack) {
    Stage();
    const FighterView &lane = *Me().view, &upper = *Me().opponent->view;
    EXPECT_NEAR(lane.maxPathDistance, GameConfig::Distance, 1e-4);
    EXPECT_NEAR(upper.maxPathDistance, GameConfig::Distance, 1e-4);

    const Vec2 lastLeg = glm::mix(lane.path[2], lane.path[3], 0.5f);
    // A corner belongs to the leg that ends in it: path[1] still points up and path[2] still
    // points right. The start of a path has no such leg and takes the direction of the first one.
    EXPECT_EQ(lane.PathDirOfWorldPos(lane.path[1]), FighterView::kDirUp);
    EXPECT_EQ(lane.PathDirOfWorldPos(lane.path[2]), FighterView::kDirRight);
    EXPECT_EQ(lane.PathDirOfWorldPos(lastLeg), FighterView::kDirDown);
    EXPECT_EQ(upper.PathDirOfWorldPos(upper.path[0]), FighterView::kDirDown);

    // The way back starts with the position itself, lists the corners passed and ends where the
    // length runs out. A length beyond the whole path stops at path[0], and a position off the
    // path gives just one point.
    EXPECT_THAT(lane.BackPathFromPos(lastLeg, 270.05f / kCanvasUnitsPerWorldUnit),
                testing::ElementsAre(lastLeg, lane.path[2], IsAtFieldPoint(Vec2{225, -79.9f})));
    EXPECT_THAT(lane.BackPathFromPos(lastLeg, 99),
                testing::ElementsAre(lastLeg, lane.path[2], lane.path[1], lane.path[0]));
    EXPECT_THAT(lane.BackPathFromPos({0, -2}, 1), testing::SizeIs(1));
    for (int i = 0; i < 50; ++i) EXPECT_GT(lane.BackPathFromPos(lane.RandomPosOnPath(), 0.1f).size(), 1);
}

TEST_F(BattleScreensTest, TheRouletteStopsWithTheDrawnBossInTheMiddle) {
    Stage();
    BossRoulette& roulette = *BattleFieldDialog::instance->randomBoss;
    for (const MonsterEnum boss : GameConfig::BOSS) {
        int ends = 0;
        roulette.Play(boss, {.onEnd = {this, [&ends] { ++ends; }}});
        Wait(4.3);
        std::vector<Sprite> inTheMiddle;
        for (Node* head : session.FindAll("Cell/Head")) {
            // Heads away from the middle are skipped, so the comparison with a list of one also
            // demands that exactly one head stopped there.
            if (std::abs(head->CanvasPosition().x) > 100) continue;
            inTheMiddle.push_back(head->Require<Image>().sprite);
            EXPECT_NEAR(head->CanvasPosition().x, 0, 0.01);
            EXPECT_FLOAT_EQ(head->CanvasScale().x, 1.45f);
        }
        EXPECT_EQ(inTheMiddle, std::vector{BossArt::Portrait(boss)});
        // At 4.3 s the drawn boss stands in place but the end is not yet reported; it comes once,
        // by 4.45 s, and by then the roulette is hidden.
        EXPECT_EQ(ends, 0);
        Wait(0.15);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(roulette.node.IsActive());
    }
}

TEST_F(BattleScreensTest, ASurrenderConfirmedDuringTheRouletteStaysFinal) {
    Stage();
    PVPBattle& battle = Running<PVPBattle>();
    // The dialog has to be opened before the state changes, since the flag does nothing outside a
    // fight. The 8 s outlast the roulette, so its end has had the time to move the duel on if the
    // settlement did not hold.
    Press(session, "surrenderBtn");
    battle.stateManager.ChangeState(PVPBattleState::RANDOMBOSS);
    Wait(1);
    Press(session, "okBtn");
    Wait(8);
    EXPECT_EQ(battle.Data().state, PVPBattleState::SETTLEMENT);
    EXPECT_EQ(PlayerData::userInfo().loseNum, 1);
    EXPECT_FALSE(session.Find("randomBoss"));
    EXPECT_THAT(session.FindAll("Hearts/Lower/Place/Heart"), testing::IsEmpty());
}

TEST_F(BattleScreensTest, TheFlagIsDeafOutsideFightsAndEarlyInTheTutorial) {
    Start();
    session.WaitFor("startFlash");
    // Clicked during the start banner, before the fight; the check at the end covers this click
    // and the later one.
    BattleFieldDialog::instance->surrenderBtn->Click();
    AwaitFight(session);
    PlayerData::counterInfo().GuideStepID = GameConfig::GUIDE_ID_PVE_STEP0;
    Press(session, "surrenderBtn");
    EXPECT_FALSE(session.Find("BattleSurrenderDialog"));
}

TEST_F(BattleScreensTest, APowerUpNeedsADieAndItsPriceAndEndsAtTheFifthLevel) {
    Stage();
    Press(session, "upgrade0");
    EXPECT_EQ(Me().data->spBalance, 100) << "the board is empty";

    Buy({0});
    // 150 pays for the first step up, but the second press finds too little left, as the next step
    // costs 200.
    SetSp(150);
    Press(session, "upgrade0", 2);
    EXPECT_EQ(TextOf("upgrade0/view/upgradeLvTxt"), "lv.2");
    SetSp(150);
    EXPECT_EQ(Showing("mask"), "x....");

    SetSp(5000);
    // Three of the five presses buy, for 200, 400 and 700, which leaves 3700; at the top level the
    // other two take nothing.
    Press(session, "upgrade0", 5);
    EXPECT_EQ(Me().data->spBalance, 5000 - 200 - 400 - 700);
    EXPECT_EQ(TextOf("upgrade0/view/upgradeLvTxt"), "MAX");
    EXPECT_EQ(Showing("Cost/Text"), ".xxxx");
    // A finished power-up has no price to fall short of, so it stays bright even without SP.
    SetSp(0);
    EXPECT_EQ(Showing("mask"), ".xxxx");
}

TEST_F(BattleScreensTest, ButtonsGoDarkAsSoonAsTheirOwnPurchaseHasMadeThemTooDear) {
    Stage();
    SetSp(25);
    Press(session, "btnBuy");
    EXPECT_EQ(ShownScreen().Desk().btnBuy->image->sprite.Name(), "btn27");
    // What is left of 250 is too little for the next step of upgrade4 but still enough for the
    // first step of the others.
    SetSp(250);
    Press(session, "upgrade4");
    EXPECT_EQ(Showing("mask"), "....x");
}

TEST_F(BattleScreensTest, TheHandsLeadANewcomerFromBuyingToTheTwoStrongestKinds) {
    // The list is global and can outlast a case, so it is dropped before the battle is staged.
    Global::GuidePowerUpList.reset();
    Stage({.type = BattleType::PRACTICE});
    SetSp(100);
    EXPECT_TRUE(session.Find("Desk/hand"));
    // Entry 3 gets four dice, entry 1 three and entry 0 one, so the hand goes to upgrade3 first
    // and then to upgrade1.
    Buy({3, 3, 3, 3, 1, 1, 1, 0});
    SetSp(1000);
    EXPECT_EQ(Showing("upgradeIcon"), ".....") << "a die is still cheaper";
    Buy({4});
    EXPECT_FALSE(session.Find("Desk/hand"));
    EXPECT_EQ(Showing("upgradeIcon"), "xxxxx");
    EXPECT_EQ(Showing("handGo"), "...x.");
    EXPECT_EQ(&ShownScreen().GetUpgradeGuidePosition(), session.Find("upgrade3"));

    Press(session, "upgrade3");
    // Refilled after each press, so that a hand that stays away cannot be put down to a lack of
    // SP.
    SetSp(1000);
    EXPECT_EQ(Showing("handGo"), ".x...");
    Press(session, "upgrade1");
    SetSp(1000);
    EXPECT_EQ(Showing("handGo"), ".....");
    EXPECT_TRUE(Global::isUpgradeGuideFinish);
}

TEST_F(BattleScreensTest, ThePowerUpLessonLiftsOneButtonAndEndsWhenItIsPressed) {
    using enum DiceEnum;
    // Lightning takes the middle place, so simply picking the first or the last of the tied kinds
    // would fail here.
    Stage({.deck = {DICE_ICE, DICE_ELECT, DICE_FIRE}});
    Put(DICE_ICE, 1, 0);
    Put(DICE_ELECT, 1, 1);
    Put(DICE_FIRE, 1, 2);
    ShownScreen().ShowUpgradeGuide();
    const Node& button = session.Require("upgrade1");
    EXPECT_EQ(button.sorting, DialogRoot::SortingAt(21)) << "of equals, lightning is the one to teach";

    PlayerData::counterInfo().GuideStepID = 40;
    Press(session, "upgrade1");
    EXPECT_EQ(PlayerData::counterInfo().GuideStepID, 41);
    // A second fire die makes fire the leading kind. The button to put back is the one that was
    // lifted, not the one that a new ranking would choose.
    Put(DICE_FIRE, 1, 3);
    ShownScreen().HideUpgradeGuide();
    EXPECT_FALSE(button.sorting) << "though another kind leads by now";
}

TEST_F(BattleScreensTest, TheBannersAreDrawnOverALessonUntilItEnds) {
    Stage({.deck = {DiceEnum::DICE_FIRE}});
    Put(DiceEnum::DICE_FIRE, 1, 0);
    PlayerData::counterInfo().GuideStepID = GuideStep::kPowerUp;
    // The roulette is already running when the added SP opens the lesson, while the start banner
    // is awaited after it, so both orders are covered.
    Running<PVPBattle>().stateManager.ChangeState(PVPBattleState::RANDOMBOSS);
    Wait(0.5);
    Me().UpdateSPBalance(GameConfig::UPGRADE_COST.front());
    Step();
    const Node& shade = session.Require("GuideDialog/Step40/Shade");
    const BattleFieldDialog& screen = *BattleFieldDialog::instance;
    EXPECT_TRUE(GameSession::IsDrawnOver(screen.randomBoss->node, shade));
    session.WaitFor("startFlash");
    EXPECT_TRUE(GameSession::IsDrawnOver(*screen.startFlash, shade));

    Press(session, "upgrade0");
    Wait(0.5);
    EXPECT_EQ(PlayerData::counterInfo().GuideStepID, GuideStep::kFinishSecondDuel);
    EXPECT_FALSE(session.Find("GuideDialog"));
    EXPECT_FALSE(screen.startFlash->sorting);
    EXPECT_FALSE(screen.randomBoss->node.sorting);
}

TEST_F(BattleScreensTest, TheCoopBannersAreDrawnOverTheLastLesson) {
    Stage({.type = BattleType::TEAMWORK_NORMAL});
    PlayerData::counterInfo().GuideStepID = GuideStep::kLastLesson;
    Running<PVEBattle>().stateManager.ChangeState(PVEBattleState::PREPARE);
    Me().UpdateSPBalance(1);
    Step();
    const Node& shade = session.Require("GuideDialog/Step52/Shade");
    const BattleFieldPVEDialog& screen = *BattleFieldPVEDialog::instance;
    EXPECT_TRUE(GameSession::IsDrawnOver(*screen.startFlash, shade));
    session.WaitFor("wave");
    EXPECT_TRUE(GameSession::IsDrawnOver(*screen.wave, shade));
}

TEST_F(BattleScreensTest, BothGatesAreLiftedOverTheTutorialAndPutBack) {
    Stage();
    BattleFieldDialog::instance->HighLightEnd();
    for (const char* gate : {"upEndImg", "downEndImg"})
        EXPECT_EQ(session.Require(gate).sorting, DialogRoot::SortingAt(14));
    BattleFieldDialog::instance->HideEnd();
    for (const char* gate : {"upEndImg", "downEndImg"}) EXPECT_FALSE(session.Require(gate).sorting);
}

TEST_F(BattleScreensTest, TheCoopSignsFollowTheWave) {
    Stage({.type = BattleType::TEAMWORK_NORMAL});
    EXPECT_NEAR(Me().view->maxPathDistance, GameConfig::PVE_DISTANCE, 1e-3);
    // Earned are the pieces of the finished waves, at stake those of the current one: 37 earned
    // and +3 at wave 25 make 40 earned at wave 26.
    const struct {
        int wave;
        const char *earned, *atStake;
        bool boss, horde, plus;
    } cases[] = {{1, "0", "+1", true, false, false},
                 {3, "2", "+2", true, false, false},
                 {25, "37", "+3", true, false, false},
                 {26, "40", "+2", false, true, false},
                 {37, "67", "+6", true, true, true}};
    BattleFieldPVEDialog& screen = *BattleFieldPVEDialog::instance;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        Running<PVEBattle>().Data().wave = c.wave;
        screen.RefreshView();
        EXPECT_EQ(screen.pieceNumTxt->GetText(), c.earned);
        EXPECT_EQ(screen.addPieceNumTxt->GetText(), c.atStake);
        EXPECT_EQ(screen.bossImg->node.IsActive(), c.boss);
        EXPECT_EQ(screen.boss1Img->node.IsActive(), c.horde);
        EXPECT_EQ(screen.addImg->node.IsActive(), c.plus);
    }
    BattleModule::StopBattle();
    Step(2);
    EXPECT_FALSE(BattleFieldPVEDialog::instance);
}

TEST_F(BattleScreensTest, TheDamageTableRanksTheKindsBeyondSixtyFourBits) {
    Stage({.type = BattleType::PRACTICE});
    Wait(1.1);
    EXPECT_EQ(TextOf("Line0/Damage"), "0(0%)");
    const std::string zeros(60, '0');
    DPSManager& side = *Me().dpsManager;
    // The leads add up to the 40 of the total, so the 20 is half of it. With 60 zeros behind them
    // the figures lie far beyond 2^64, which is about 1.8 * 10^19.
    for (size_t row = 0; const char* lead : {"1", "3", "0", "20", "16"}) {
        side.dps.dpsCellDic[row++].totalDamage = BigInt(lead + zeros) * 1;
    }
    side.dps.totalDamage = BigInt("40" + zeros);
    side.times = 2;
    Wait(2.1);

    EXPECT_EQ(TextOf("Line3/Damage"), "20,000ao(50%)");
    EXPECT_EQ(TextOf("Totals/Average"), "20,000ao/s");
    std::vector<int> places;
    // Entry by entry this is the place of each row: the 20 of row 3 comes first, the 16 of row 4
    // second, then 3, 1 and 0, so row 0 has place 3.
    for (const Node* line : PracticeDPSView::instance->lines) places.push_back(line->SiblingIndex());
    EXPECT_EQ(places, (std::vector{3, 2, 4, 0, 1}));
}

TEST_F(BattleScreensTest, TheDamageTableClipsNoFigureOfAnyLength) {
    Stage({.type = BattleType::PRACTICE});
    PracticeDPSView& table = *PracticeDPSView::instance;
    DPSManager& side = *Me().dpsManager;
    DPSCell& kind = side.dps.dpsCellDic[0];
    side.times = 1;
    for (const size_t digits : {15, 16, 24, 300}) {
        // One kind holds the whole damage, so its share is the longest one, 100%.
        side.dps.totalDamage = kind.totalDamage = kind.maxDPS = BigInt(std::string(digits, '8'));
        table.RefreshUI();
        for (const auto* column : {&table.column1Txt, &table.column2Txt, &table.column3Txt}) {
            for (const Text* label : *column) EXPECT_FALSE(label->Overflows()) << label->GetText();
        }
    }
}

TEST_F(BattleScreensTest, ThePlainDamageTableIsHiddenAndFillsOnlyWhenAsked) {
    Stage({.type = BattleType::PRACTICE, .deck = {DiceEnum::DICE_FIRE}});
    DPSView& table = *DPSView::instance;
    EXPECT_FALSE(table.content->IsActive());
    EXPECT_EQ(table.columen0Txt[0]->GetText(), "");

    DPSManager& side = *Me().dpsManager;
    side.times = 2;
    side.dps.curDPS = 9;
    side.dps.totalDamage = 400;
    side.dps.dpsCellDic[0].curDPS = 7;
    side.dps.dpsCellDic[0].totalDamage = 100;
    side.dps.dpsCellDic[1].totalDamage = 300;
    table.RefreshUI();
    const auto row = [&](size_t i) {
        return fmt::format("{} {} {} {}", table.columen0Txt[i]->GetText(), table.columen1Txt[i]->GetText(),
                           table.columen2Txt[i]->GetText(), table.columen3Txt[i]->GetText());
    };
    // 7 is the current figure, 50 is the damage of 100 over 2 s, and 25% is 100 of 400.
    EXPECT_EQ(row(0), "DICE_FIRE 7 50 100(25%)");
    EXPECT_EQ(row(5), "Total 9 200 400");
    // The bar is as wide as the share: 300 of 400 gives 75.
    EXPECT_EQ(table.columen3Img[1]->node.Size().x, 75);
}

TEST(DamageFiguresTest, SharesRoundHalvesToEven) {
    DPSManager side;
    side.dps.totalDamage = 8;
    // 1 of 8 is 12.5% and goes down to 12, while 3 of 8 is 37.5% and goes up to 38.
    for (const auto& [damage, share] : {std::pair{1, 12}, {3, 38}, {8, 100}}) {
        DPSCell kind;
        kind.totalDamage = damage;
        EXPECT_EQ(DamageFigures(side, kind).share, share);
    }
}

}  // namespace
