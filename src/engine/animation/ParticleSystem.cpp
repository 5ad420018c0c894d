/*
 * Simulates sprite particles and draws them. Each late frame first ages the living and then emits,
 * so newborns are not aged in the frame of their birth. Births convert the settings into the
 * particles' own units, and drawing multiplies by the same Unit(), so changing `worldSpace` while
 * particles live would reinterpret them.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"

namespace {

float Pick(Spread spread) {
    return Random::Cosmetic().Range(spread.min, spread.max);
}

}  // namespace

void ParticleSystem::Play() {
    emitting = true;
    emissionTime = owed = 0;
}

void ParticleSystem::Emit(int count) {
    // A full system drops the rest of the count; nothing is kept for later.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) particles.push_back(NewParticle());
}

void ParticleSystem::OnActivated() {
    if (playsOnActivation) Play();
}

void ParticleSystem::OnLateFrame() {
    Age(Time::Delta());
    if (emitting) RunEmission(Time::Delta());
}

void ParticleSystem::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleSystem::Draw(DrawList& list) const {
    if (worldSpace) list.SetSpace({});
    const Vec2 proportions{1, sprite ? sprite.Size().y / sprite.Size().x : 1};
    const float unit = Unit();
    for (const Particle& particle : particles) {
        // The game can end a particle after the frame's aging, so a dead one may still be in the
        // list. This also keeps a lifetime of 0 out of the division below.
        if (particle.remainingLifetime <= 0) continue;
        // Runs from 0 at birth to 1 at the end: 0.5 s left of 2 s gives 0.75.
        const float age = 1 - particle.remainingLifetime / particle.lifetime;
        const float heading = facesVelocity ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
        list.AddSprite(sprite, particle.position * unit, proportions * (particle.size * unit * sizeOverLife.At(age)),
                       particle.rotation + heading / kRadiansPerDegree, particle.color * colorOverLife.At(age));
    }
}

float ParticleSystem::Unit() const {
    return worldSpace ? kCanvasUnitsPerWorldUnit : 1;
}

void ParticleSystem::Age(float seconds) {
    const Vec2 pull = gravity * (seconds / Unit());
    // The exponential makes drag independent of the frame rate: two half steps keep as much speed
    // as one whole step.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + pull) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float seconds) {
    const float from = emissionTime;
    emissionTime += seconds;
    for (const Burst& burst : bursts) {
        // The window includes its start but not its end, so a burst at 0 fires in the first frame
        // and one on a frame boundary fires once.
        if (from <= burst.time && burst.time < emissionTime) Emit(burst.count);
    }
    owed += rate * seconds;
    // A rate of 30 over 0.05 s earns 1.5: one is emitted and 0.5 stays owed. The whole part is
    // taken off even when the system is full, so no flood follows.
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    if (emissionTime < duration) return;
    emitting = loops;
    emissionTime = 0;
}

Vec2 ParticleSystem::Birthplace() const {
    if (shape == Shape::Box) return shapeSize * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The root spreads a disc's particles evenly instead of crowding its middle.
    const float reach = shape == Shape::Ring ? 1 : std::sqrt(Pick({0, 1}));
    return Direction(Pick({0, 360})) * reach * shapeSize / 2.0f;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Affine space = worldSpace ? node.ToCanvas() : Affine{};
    const float unit = Unit();
    const Vec2 place = Birthplace();
    // The exact middle has no direction to normalize, so a radial system whose shape is a point
    // uses `direction`.
    const Vec2 heading = radial && place != Vec2{} ? glm::normalize(place) : Direction(Pick(direction));
    const float life = Pick(lifetime);
    return {
        .position = space.Apply(place) / unit,
        .velocity = space.ApplyToVector(heading * Pick(speed)) / unit,
        .rotation = Pick(rotation),
        .angularVelocity = Pick(spin),
        .size = Pick(size) * glm::length(space.xAxis) / unit,
        .lifetime = life,
        .remainingLifetime = life,
        .color = colors.empty() ? kWhite : colors[Random::Cosmetic().Range(0, static_cast<int>(colors.size()))],
    };
}
