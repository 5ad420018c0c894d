/*
 * Checks a virus on its lane: how it walks, what its arrival costs, how buffs and hits change it,
 * and what it shows and stores. Most tests spawn one with chosen hit points, distance and speed,
 * let time pass or hurt it, and compare its fields with values worked out from those numbers. Duel
 * and co-op are staged separately where they differ, as in co-op the partners share the end of the
 * path and lose together.
 */
#include <gmock/gmock.h>

#include "abilities/buffs/AfflictionBuffs.h"
#include "abilities/buffs/MovementBuffs.h"
#include "abilities/skills/kinds/SpeedSkills.h"
#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "app/serialize/Json.h"
#include "battle/fighters/PVPFighter.h"
#include "battle/lane/MonsterSerialUnit.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/screens/views/FighterView.h"
#include "battle/stats/DPSManager.h"
#include "engine/core/EnumNames.h"
#include "engine/draw/Text.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/DangerGuideDialog.h"
#include "support/BattleTest.h"

namespace {

using enum DiceEnum;
using enum MonsterEnum;

class VirusGoTest : public BattleTest {
protected:
    // Valid in a duel alone: the cast is unchecked and relies on the fighter being a PVPFighter.
    // Being a reference, it also lets a test set the lives.
    static int& Lives() { return static_cast<PVPFighter&>(Me()).Data().HP; }
    static VirusGo& SpawnAtTheGate(MonsterEnum kind) {
        // At speed 1 the last 0.1 takes a tenth of a second, once the virus has finished growing.
        return Spawn({.kind = kind, .distance = Me().view->maxPathDistance - 0.1f, .speed = 1, .sp = 7});
    }
};

TEST_F(VirusGoTest, ItStandsWhileItGrowsAndThenFollowsTheLaneRoundItsCorners) {
    Stage();
    const std::vector<Vec2>& path = Me().view->path;
    VirusGo& virus = Spawn({.speed = 2});
    Wait(0.35);
    EXPECT_EQ(virus.movedDistance, 0);

    session.WaitUntil([&] { return virus.arrivedNodeIdx == 1; }, "the first corner");
    // The frame that reaches a corner ends on it to within 0.001, so the following second at speed
    // 2 can be checked as exactly 2 units along the next leg.
    EXPECT_LT(glm::distance(virus.node.WorldPosition(), path[1]), 0.001f);
    Wait(1);
    EXPECT_LT(glm::distance(virus.node.WorldPosition(), path[1] + Vec2{2, 0}), 0.001f);
    EXPECT_NEAR(virus.LeftTimeStarToEnd(), (Me().view->maxPathDistance - glm::distance(path[0], path[1]) - 2) / 2,
                0.02);
}

TEST_F(VirusGoTest, ArrivingInADuelCostsLivesByKindAndStillPays) {
    Stage();
    const std::pair<MonsterEnum, int> cases[] = {{MONSTER_NORMAL, 1},     {MONSTER_FAST, 1},
                                                 {MONSTER_CLONE, 1},      {MONSTER_BOSS_TINY, 2},
                                                 {MONSTER_METASTASIS, 2}, {MONSTER_BOSS_KNIGHT, 2}};
    for (const auto& [kind, cost] : cases) {
        // Refilled for each kind, since six arrivals in a row would use up the lives and end the
        // duel.
        Lives() = 3;
        const int sp = Me().data->spBalance;
        // The lease turns empty when the virus leaves the battle, which a plain reference could
        // not show.
        const Lease<VirusGo> virus = SpawnAtTheGate(kind);
        Wait(1);
        EXPECT_FALSE(virus);
        EXPECT_EQ(Lives(), 3 - cost) << EnumName(kind);
        EXPECT_EQ(Me().data->spBalance, sp + 7);
    }
}

TEST_F(VirusGoTest, TheFirstArrivalPausesTheGameAndCostsItsLifeWhenTheWarningCloses) {
    Stage();
    PlayerData::counterInfo().DownDangerGuideTimes = 0;
    SpawnAtTheGate(MONSTER_NORMAL);
    session.WaitUntil([] { return GameManager::instance->IsGamePause(); }, "the warning");
    EXPECT_EQ(Lives(), 3);
    auto& warning = *DialogManager::GetDialog<DangerGuideDialog>();
    EXPECT_FALSE(warning.isUp);

    // The life is still there while the warning is up. Its price is taken on closing, which is
    // done here after the dialog has finished opening.
    session.WaitUntil([&] { return warning.Status() >= Dialog::DialogStatus::Opened; }, "the warning to open");
    warning.Close();
    Wait(0.5);
    EXPECT_FALSE(GameManager::instance->IsGamePause());
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(Me().Lane().empty());
}

TEST_F(VirusGoTest, PartnersShareTheLastStretchAndLoseTogetherAtItsEnd) {
    Stage({.type = BattleType::TEAMWORK_NORMAL});
    VirusGo& virus = Spawn({.distance = 3, .speed = 1});
    // After half a second the virus is still short of the shared stretch. Half a second later the
    // same object is on both lanes, so its death has to clear it from both.
    Wait(0.5);
    EXPECT_TRUE(Other().Lane().empty());
    Wait(0.5);
    EXPECT_EQ(Other().FrontVirus(), &virus);
    Kill(virus);
    EXPECT_TRUE(Me().Lane().empty() && Other().Lane().empty());

    // Taken before the arrival, so that the check below does not need a battle that is still
    // running.
    const auto record = Running<PVEBattle>().data;
    SpawnAtTheGate(MONSTER_NORMAL);
    Wait(0.6);
    EXPECT_FALSE(record->IsUnderWay());
}

TEST_F(VirusGoTest, TheStrongestSlowDownCountsAndAFlowDieHurriesRivalsButSlowsForPartners) {
    Stage({.otherDeck = {DICE_FLOW}});
    VirusGo& virus = Spawn({.speed = 1});
    MonsterBuffIce::Chill(virus, 0.3f);
    EXPECT_FLOAT_EQ(virus.speedFinal, 0.7f);
    MonsterBuff::Inflict<MonsterBuffSandSwamp>(virus);
    // The stronger slow-down of 0.5 replaces the 0.3. Adding them would give 0.2 and multiplying
    // them 0.35.
    EXPECT_FLOAT_EQ(virus.speedFinal, 0.5f);
    const float haste = Put(DICE_FLOW, 2, 0, Other()).skill->As<SkillFlow>()->GetMoveSpdScl();
    EXPECT_FLOAT_EQ(virus.speedFinal, 0.5f * (1 + haste));
    MonsterBuff::Inflict<MonsterBuffShield>(virus);
    EXPECT_EQ(virus.speedFinal, 0);
    // A virus that stands still would need a division by zero, so its remaining time is given as
    // 99.
    EXPECT_EQ(virus.LeftTimeStarToEnd(), 99);

    Stage({.type = BattleType::TEAMWORK_NORMAL, .otherDeck = {DICE_FLOW}});
    const float drag = Put(DICE_FLOW, 2, 0, Other()).skill->As<SkillFlow>()->GetMoveSpdScl();
    EXPECT_FLOAT_EQ(Spawn({.speed = 1}).speedFinal, 1 - drag);
}

TEST_F(VirusGoTest, CracksAndTheLaneOwnersCriticalFactorRaiseAHitAndOverkillIsNotCounted) {
    Stage({.type = BattleType::TEAMWORK_NORMAL, .deck = {DICE_FIRE}, .otherDeck = {DICE_FIRE}});
    Me().data->crt = 2;
    Other().data->crt = 10;
    VirusGo& virus = Spawn({.hp = 420, .sp = 7});
    MonsterBuff::Inflict<MonsterBuffCrack>(virus, 0.5f);
    // The hit of 100 becomes 100 * 1.5 * 2 = 300: the crack adds half, and the factor is that of
    // the lane's owner, not the partner's 10. The -50 that follows changes nothing, which leaves
    // 420 - 300 = 120.
    virus.Hurt(100, DICE_FIRE, Other(), 1);
    virus.Hurt(-50, DICE_FIRE, Other(), 0);
    EXPECT_EQ(virus.txtHp->GetText(), "120");

    const int sp = Me().data->spBalance;
    // The first hit kills and is credited with the 120 that were left, not 500. The second strikes
    // a dead virus and must neither add damage nor pay the 7 SP again.
    for (int i = 0; i < 2; ++i) virus.Hurt(500, DICE_FIRE, Me(), 0);
    EXPECT_FALSE(virus.HurtOnDeath(1));
    EXPECT_TRUE(virus.buffs.empty());
    EXPECT_EQ(Me().data->spBalance, sp + 7);
    EXPECT_EQ(Me().dpsManager->dps.Cell(DICE_FIRE).curDPS, 120);
    EXPECT_EQ(Other().dpsManager->dps.Cell(DICE_FIRE).curDPS, 300);
}

TEST_F(VirusGoTest, TheLabelHoldsEveryDigitHoweverManyThereAre) {
    Stage();
    for (const MonsterEnum kind : {MONSTER_NORMAL, MONSTER_BOSS_KNIGHT}) {
        for (const size_t length : {1, 8, 9, 16, 17, 45}) {
            // The pattern starts with 8, so no leading zero is lost in the number: nine digits
            // give 804980498.
            std::string digits;
            while (digits.size() < length) digits += "8049"[digits.size() % 4];
            const Text& label = *Spawn({.kind = kind, .hp = BigInt(digits)}).txtHp;
            EXPECT_FALSE(label.Overflows()) << digits;
            std::string shown = label.GetText();
            // The label may break a long number into lines, so the breaks are removed before the
            // digits are compared.
            std::erase(shown, '\n');
            EXPECT_EQ(shown, digits);
        }
    }
}

TEST_F(VirusGoTest, ASnapshotKeepsWhereTheVirusIsAsAStoredPosition) {
    Stage();
    VirusGo& virus = Spawn({.hp = 420, .speed = 2, .sp = 7});
    Wait(1);
    const MonsterSerialUnit snapshot = virus.ToSerialUnit();
    EXPECT_EQ(snapshot.pos.V3(), virus.node.WorldPosition());
    EXPECT_EQ(snapshot.pos.z, 0);
    EXPECT_GT(snapshot.movedDistance, 0);
    // The position has to be stored as an object with named coordinates, beginning with x.
    EXPECT_THAT(Json::From(snapshot).Dump(), testing::HasSubstr(R"("pos":{"x":)"));
}

}  // namespace
