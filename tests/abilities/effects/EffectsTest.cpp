/*
 * Shows effects on a bare layer, without a battle, and follows them through the pool: when they
 * end, what ends them early, and whether a reused instance starts afresh. Most cases hold a
 * `Lease`, which turns false once the effect's life is over, and move the clock with `Wait` or
 * `Step`. Others check the throttling of hits, the shape of chains and lightning, and the actions
 * called on landing.
 */
#include "abilities/effects/Effects.h"
#include "abilities/effects/UVChainLightning.h"
#include "abilities/effects/kinds/CollectEffects.h"
#include "abilities/effects/templates/EffectTemplates.h"
#include "engine/animation/Line.h"
#include "support/DialogTest.h"

namespace {

using namespace ExpressionModule;

class EffectsTest : public DialogTest {
protected:
    EffectsTest() { RegisterEffectTemplates(); }

    // The virus is its own `effectNode`. `movedDistance` matters to the chain, which sorts its
    // viruses by it.
    VirusGo& AddVirus(Vec2 position, float movedDistance = 0) {
        auto& virus = layer.AddChild("Virus", position).Add<VirusGo>();
        virus.effectNode = virus.node;
        virus.movedDistance = movedDistance;
        return virus;
    }

    // Brackets the end from both sides: for 1 s the effect must still live at 0.94 s and be gone
    // at 1.06 s. The clock has then moved 0.06 s past the expected end.
    void ExpectEndAfter(Lease<ExpressionEffect> effect, double seconds) {
        constexpr double kMargin = 0.06;
        Wait(seconds - kMargin);
        EXPECT_TRUE(effect) << seconds;
        Wait(2 * kMargin);
        EXPECT_FALSE(effect) << seconds;
    }

    Node& layer = stage.AddChild("Layer", {0, 60});
};

// The first name holds two tags, and IV wins although BD stands before it, so the place in the
// name does not decide. The second shows that a tag need not open the name. A name without a tag
// throws until the dictionary has an entry for it.
TEST_F(EffectsTest, TheFirstTagInTheFixedOrderPicksTheFolder) {
    EXPECT_EQ(GetPrefabPath("Effect_BD_Effect_IV_Both"), INSTANT_VIRUS_PATH);
    EXPECT_EQ(GetPrefabPath("OldEffect_MR_Gear"), MORPH_PATH);
    EXPECT_THROW(GetPrefabPath("Sparkle"), std::invalid_argument);
    OtherPrefabPathDic()["Sparkle"] = "Elsewhere";
    EXPECT_EQ(GetPrefabPath("Sparkle"), "Elsewhere");
}

// The second pass runs after the first has given its effects back, so it meets used instances. The
// lock lasts 0.5 s and then 1.5 s, which would fail if a reused one kept its old time.
TEST_F(EffectsTest, EffectsEndOnTimeWhetherNewOrReused) {
    for (int life = 0; life < 2; ++life) {
        ExpectEndAfter(ShowOn<Effect_BS_Charge>(layer), 1);

        auto& lock = PopEffect<Effect_BV_Lock>();
        lock.showTime = 0.5f + life;
        lock.Show(layer, MonsterEnum::MONSTER_BOSS_SNAKE);
        EXPECT_EQ(lock.GetFrameAnimation().node.Size(), Vec2(80, 80));
        ExpectEndAfter(lock, 0.5 + life);

        auto& flush = PopEffect<Effect_IO_Blood>();
        flush.Show(layer);
        ExpectEndAfter(flush, 1);

        auto& bomb = ShowOn<Effect_IV_Nuclear>(layer);
        // The bomb's 1.1 s count from `Bomb`, not from the showing, so it has to outlast this
        // wait.
        Wait(3);
        bomb.Bomb();
        ExpectEndAfter(bomb, 1.1);
    }
    EXPECT_EQ(GetPool<Effect_BV_Lock>().ShowingCount(), 0);
}

TEST_F(EffectsTest, HeldEffectsStayUntilTheirParentIsLeftOff) {
    const Lease<ExpressionEffect> held[] = {
        ShowOn<Effect_BV_Crack>(layer), ShowOn<Effect_BV_Poison>(layer), ShowOn<Effect_IV_StarSit>(layer),
        ShowOn<Effect_BD_Lunar>(layer), ShowOn<Effect_ID_Slots>(layer),  ShowOn<Effect_MR_Flame>(layer),
        ShowOn<Effect_MR_Gale1>(layer), ShowOn<Effect_MR_Solar1>(layer), ShowOn<Effect_P_Thorn>(layer)};
    const Lease<ExpressionEffect> gear = ShowOn<Effect_MR_Gear>(layer);
    // Off and on again between two frames must go unnoticed; the effects end when a frame finds
    // the parent off.
    layer.SetActive(false);
    layer.SetActive(true);
    // Far longer than the timed effects of the test above last, to show that no timer ends these.
    Wait(30);
    for (const auto& effect : held) EXPECT_TRUE(effect);

    layer.SetActive(false);
    Wait(0.1);
    for (const auto& effect : held) EXPECT_FALSE(effect);
    EXPECT_TRUE(gear);

    // A held effect shown under a parent that is already off has to end as well, although it never
    // saw the parent being switched off.
    const Lease<ExpressionEffect> latecomer = ShowOn<Effect_BV_Crack>(layer);
    Step(2);
    EXPECT_FALSE(latecomer);
}

// The window is kept for each pair of effect kind and virus: another kind on the same virus
// passes, and so does the same kind on another virus.
TEST_F(EffectsTest, HitsAreThrottledByKindAndVirus) {
    using HitEffectHelper::ShowCheckInterval;
    VirusGo& virus = AddVirus({});
    EXPECT_TRUE(ShowCheckInterval<Effect_IV_Ice>(&virus));
    Wait(0.1);
    EXPECT_FALSE(ShowCheckInterval<Effect_IV_Ice>(&virus, 0));
    EXPECT_TRUE(ShowCheckInterval<Effect_IV_Fire>(&virus));
    EXPECT_TRUE(ShowCheckInterval<Effect_IV_Ice>(&AddVirus({})));
    Wait(0.07);
    // It is now 0.17 s since the hit that was shown, but 0.07 s since the refused one. Had the
    // refusal restarted the window, this hit would be refused too.
    EXPECT_TRUE(ShowCheckInterval<Effect_IV_Ice>(&virus)) << "a skipped hit must not move the window";

    virus.isRecycled = true;
    EXPECT_FALSE(ShowCheckInterval<Effect_IV_Poison>(&virus));
}

TEST_F(EffectsTest, AChainRunsInTheOrderOfWalkingAndShortensAsVirusesDie) {
    const std::vector viruses = {&AddVirus({100, 0}, 2), &AddVirus({100, 50}, 3), &AddVirus({0, 0}, 1)};
    const Lease chain = ShowOn<Effect_IV_ElectricModified>(layer);
    chain->Show(viruses);
    ASSERT_EQ(chain->lines.size(), 2u);
    EXPECT_NEAR(chain->lines[0]->Size().x, 100, 0.01);
    EXPECT_NEAR(chain->lines[1]->Rotation(), 90, 0.01);

    // The first in walking order goes, so the first line now joins the other two viruses, 50
    // apart. The spare line is switched off and stays in `lines`.
    viruses[2]->node.SetActive(false);
    Step();
    EXPECT_NEAR(chain->lines[0]->Size().x, 50, 0.01);
    EXPECT_FALSE(chain->lines[1]->IsActive());

    for (VirusGo* virus : viruses) virus->node.SetActive(false);
    Step();
    EXPECT_FALSE(chain);
}

TEST_F(EffectsTest, AStarLandsOnItsAimUnlessItIsTakenBack) {
    const Vec2 aim{1, -2};
    std::vector<Vec2> landings;
    const auto drop = [&]() -> auto& {
        auto& star = ShowOn<Effect_IV_StarFall>(layer);
        star.Fall(aim, 1.15f, {this, [&landings, &star] { landings.push_back(star.node.WorldPosition()); }});
        return star;
    };
    // The star taken back must never report a landing, even if the next drop reuses its instance;
    // that is why one landing is expected from two stars.
    drop().ReturnToPool();
    ExpectEndAfter(drop(), 1.15);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_LT(glm::distance(landings[0], aim), 0.001);
}

TEST_F(EffectsTest, AnAuraKeepsItsCopiesAndShowsAgainInItsNextLife) {
    auto& aura = PopEffect<Effect_BD_Light>();
    const auto& rings = aura.rows[0].items;
    aura.Show(layer, 2);
    // Asking for fewer rings keeps the second and switches it off, so the list still holds two.
    aura.Show(layer, 1);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_FLOAT_EQ(rings[1]->delay, 0.1f);
    EXPECT_FALSE(rings[1]->node.IsActive());

    aura.ReturnToPool();
    Wait(0.1);
    // `rings` refers into `aura`, so the checks below mean something only if the pool hands out
    // the same instance again.
    ASSERT_EQ(&PopEffect<Effect_BD_Light>(), &aura);
    aura.Show(layer, 1);
    EXPECT_TRUE(rings[0]->node.IsActive());
}

// The second number of each pair is the time of a full turn. With 3 gears, 0.2 s of a 3 s turn is
// 24 degrees; with 13 it is 240. Each expectation counts from zero, so `SetConnectNum` has to
// start the turn over.
TEST_F(EffectsTest, AGearTurnsFasterWithMoreGears) {
    auto& gear = ShowOn<Effect_MR_Gear>(layer);
    for (const auto& [gears, seconds] : {std::pair{3, 3.0}, {4, 2.0}, {9, 1.2}, {11, 0.6}, {13, 0.3}}) {
        gear.SetConnectNum(gears);
        Wait(0.2);
        EXPECT_NEAR(gear.img->Rotation(), 360 * 0.2 / seconds, 0.5) << gears;
    }
}

TEST_F(EffectsTest, WinningsReportTheirFirstArrivalOncePerShow) {
    Node& counter = stage.AddChild("Counter", {-200, 600});
    for (int life = 0; life < 2; ++life) {
        // A new count for each life: the second pass also proves that the reused winnings call the
        // action of their latest `Init`, and call it once.
        int arrivals = 0;
        auto& winnings = PopEffect<Effect_UI_Collect_Grail>();
        winnings.Init(10, 30, counter, {this, [&] { ++arrivals; }});
        winnings.ShowInWorldPos(layer, {});
        Wait(1.25);
        EXPECT_EQ(arrivals, 0);
        Wait(1);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(EffectsTest, LightningIsSubdividedBetweenItsEndsAndStepsThroughItsSheet) {
    Node& bolt = layer.BuildChild("Bolt", [](Node& root) {
        root.Add<Line>();
        auto& lightning = root.Add<UVChainLightning>();
        lightning.matTextureRows = lightning.matTextureColumns = 2;
        lightning.animationMode = UVChainLightning::LightningBoltMode::PingPong;
    });
    const auto& line = bolt.Require<Line>();
    // Each generation halves the segments, so n of them give 2^n + 1 points: 6 make 65 and 8 make
    // 257. The 9 is out of range and leaves the two ends. The cells are column and row in a sheet
    // of two by two; ping-pong runs to (1, 1) and back without showing either end twice, and cell
    // (1, 1) means an offset of (0.5, 0.5).
    const struct {
        int generations;
        size_t points;
        Vec2 cell;
    } cases[] = {{6, 65, {0, 0}}, {0, 2, {1, 0}},   {9, 2, {0, 1}}, {1, 3, {1, 1}},
                 {2, 5, {0, 1}},  {8, 257, {1, 0}}, {3, 9, {0, 0}}, {3, 9, {1, 0}}};
    for (const auto& [generations, points, cell] : cases) {
        bolt.Require<UVChainLightning>().GenerateLightning({0, 0}, {3, 4}, generations);
        EXPECT_EQ(line.points.size(), points);
        EXPECT_EQ(line.points.back(), Vec2(3, 4));
        EXPECT_EQ(line.textureOffset, cell / 2.0f);
    }
}

}  // namespace
