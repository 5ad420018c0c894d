/*
 * Checks bullets and damage numbers on a staged battle with a single kind of dice. Fire sends a
 * bullet at a virus and returns a lease that turns false when the bullet is given back. The pools'
 * lists of showing items then tell whether hits, effects and numbers have gone back as well.
 */
#include "abilities/effects/Effects.h"
#include "abilities/hurts/DirectHurts.h"
#include "battle/shots/BulletGo.h"
#include "battle/shots/BulletManager.h"
#include "battle/shots/HUD.h"
#include "battle/shots/HUDManager.h"
#include "engine/draw/Text.h"
#include "framework/pools/PoolHelper.h"
#include "support/BattleTest.h"

namespace {

class ShotsTest : public BattleTest {
protected:
    ShotsTest() { Stage({.deck = {kKind}}); }

    // A bullet that needs `seconds` to reach where the virus is now, with a hit for each damage.
    static Lease<BulletGo> Fire(VirusGo& virus, float seconds, std::initializer_list<int> damages) {
        BulletGo& bullet = BulletManager::instance->CreateBullet(Me(), kKind, virus);
        for (int damage : damages) {
            auto& hurt = PoolHelper::PopSimple<HurtNormal>();
            hurt.Init(damage, 0);
            bullet.hurts.push_back(hurt);
        }
        // The start lies below the virus by the stretch that a bullet covers in the given time, so
        // it has to be set before StartMove.
        bullet.node.SetWorldPosition(virus.node.WorldPosition() -
                                     Vec2{0, seconds * GameConfig::Data().bulletMoveSpeed});
        bullet.StartMove();
        return bullet;
    }

    static constexpr DiceEnum kKind = DiceEnum::DICE_BROKEN;
};

TEST_F(ShotsTest, ABulletArrivesOnTimeHoweverFarItsTargetRuns) {
    VirusGo& virus = Spawn({.hp = 100, .distance = 3, .speed = 4});
    Wait(0.5);
    const Lease<BulletGo> bullet = Fire(virus, 0.31f, {10, 5});
    // 18 frames make 0.3 s and 19 make about 0.317 s, so the hits of 10 and 5 land with the first
    // frame past 0.31 s, though the virus runs on meanwhile.
    Step(18);
    EXPECT_EQ(virus.HP, 100);
    Step();
    EXPECT_EQ(virus.HP, 85);
    EXPECT_FALSE(bullet);
}

TEST_F(ShotsTest, BulletsThatLoseTheirTargetOrAreSweptAwayDealNothingAndGiveBackTheirHits) {
    VirusGo& doomed = Spawn({.hp = 10});
    VirusGo& spared = Spawn({.hp = 10});
    // The first hit kills, so the second finds its target dead, and the bullet fired next loses
    // its target in mid-flight. Both bullets are gone by 0.15 s, and two effects are showing.
    const Lease<BulletGo> killer = Fire(doomed, 0.1f, {10, 10});
    const Lease<BulletGo> late = Fire(doomed, 1, {10});
    const Lease<BulletGo> swept = Fire(spared, 1, {10});
    Wait(0.15);
    EXPECT_FALSE(killer || late);
    EXPECT_EQ(PoolHelper::GetShowingItems<Effect_IO_DeInit_Bullet>().size(), 2u);

    BulletManager::instance->RecycleBullets();
    Wait(1);
    EXPECT_FALSE(swept);
    EXPECT_EQ(spared.HP, 10);
    // None of the four hits may stay out of the pool, whether it was dealt or not.
    EXPECT_TRUE(PoolHelper::GetShowingItemsSimple<HurtNormal>().empty());
}

TEST_F(ShotsTest, AVirusShowsAtMostTenNumbersASecondAndCriticalOnesStandOut) {
    Me().data->crt = 2;
    VirusGo& virus = Spawn();
    virus.Hurt(7, kKind, Me(), 0);
    Step(3);
    // This hit comes 3 frames after the first and shows no number. The 9 comes after 6 frames and
    // is critical, so it reads 9 * 2 = 18.
    virus.Hurt(8, kKind, Me(), 0);
    Step(3);
    virus.Hurt(9, kKind, Me(), 1);

    const std::vector<HUD*> numbers = PoolHelper::GetShowingItems<HUD>();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->node.Require<Text>().GetText(), "7");
    EXPECT_EQ(numbers[1]->node.Require<Text>().GetText(), "18");
    EXPECT_EQ(numbers[1]->node.Require<Text>().color, HUD::CriticalColor);
    EXPECT_EQ(numbers[1]->node.Scale().x, 1.5f);
    Wait(0.75);
    EXPECT_TRUE(PoolHelper::GetShowingItems<HUD>().empty());
}

TEST_F(ShotsTest, ADamageNumberRisesNoHigherThanTheTopOfTheField) {
    constexpr float kCeiling = 100, kRise = 70;
    struct Case {
        float from;
        // How high its middle ends up, give or take the number's own small offset.
        bool reachesCeiling;
    };
    for (const Case& sample : {Case{-200, false}, Case{60, true}, Case{300, true}}) {
        HUD& number = PoolHelper::Pop<HUD>();
        number.node.SetParent(HUDManager::instance->node);
        number.node.SetAnchoredPosition({0, sample.from}).SetActive(true);
        number.SetDamage(5, false, kCeiling);
        // Read after SetDamage, which has already brought a number from 300 down to the ceiling or
        // below. From -200 the number rises the full 70; from 60 it stops near 100 instead of 130.
        const float start = number.node.AnchoredPosition().y;
        float highest = start;
        for (int i = 0; i < 13; ++i) {
            Wait(0.05);
            highest = std::max(highest, number.node.AnchoredPosition().y);
        }
        EXPECT_LE(start, kCeiling) << sample.from;
        EXPECT_LE(highest, kCeiling) << sample.from;
        if (sample.reachesCeiling)
            EXPECT_NEAR(highest, kCeiling, 2) << sample.from;
        else
            EXPECT_NEAR(highest, start + kRise, 2) << sample.from;
        Wait(0.2);
    }
}

}  // namespace
