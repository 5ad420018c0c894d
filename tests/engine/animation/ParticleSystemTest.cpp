/*
 * Runs a particle system on the test clock and checks how many particles live, where they are and
 * when it stops. Settings are changed on the component before time advances, and particles are
 * then read, or altered, straight from its list.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& sparks = stage.AddChild("sparks").Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstsAndTheRateFillUpToTheMaximumWithoutTouchingTheBattlesLuck) {
    // A copy of the shared generator, not a reference, so equal next numbers at the end prove that
    // the particles drew nothing from it.
    RandomGenerator untouched = Random::Shared();
    sparks.bursts = {{0, 5}, {0.7f, 100}};
    sparks.rate = 21;
    sparks.maxParticles = 40;
    Wait(0.5);
    // The burst of 5 plus 21 * 0.5 = 10.5, of which 10 are whole.
    EXPECT_EQ(sparks.Particles().size(), 15u);
    Wait(0.3);
    EXPECT_EQ(sparks.Particles().size(), 40u);
    Wait(1.5);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ParticlesLiveInTheWorldAndTheGameMaySteerOrEndThem) {
    sparks.bursts = {{0, 2}};
    sparks.direction = 0;
    sparks.speed = kCanvasUnitsPerWorldUnit;
    sparks.node.SetWorldPosition({1, 2}).SetRotation(90);
    Step();
    sparks.node.SetWorldPosition({-2, -2});
    sparks.Particles()[0].remainingLifetime = 0;
    sparks.Particles()[1].position.x += 1;
    Wait(0.5);

    ASSERT_EQ(sparks.Particles().size(), 1u);
    // The particle kept its start at x 1 and gained the 1 added by hand; the node's later move did
    // not carry it along.
    EXPECT_NEAR(sparks.Particles()[0].position.x, 2, 0.001);
    EXPECT_NEAR(sparks.Particles()[0].position.y, 2.5, 0.001);
}

}  // namespace
