/*
 * Counts the wait down frame by frame, then takes the system's particles over: it fixes the
 * target's position once, flies each live particle there and reports the first arrival. Flights
 * are matched to particles by index alone, so a flight has to go in the same frame as its
 * particle.
 */
#include "abilities/effects/ParticleTarget.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

void ParticleTarget::Rewind() {
    time = waitTime;
    isInited = false;
}

void ParticleTarget::OnFrame() {
    if (!targetTransform || !particleSys) return;
    if (time > 0) time -= Time::Delta();
    if (time >= 0) return;
    if (!isInited) Begin();

    const auto particles = particleSys->Particles();
    flights.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) Fly(particles[i], flights[i]);

    // The system is about to drop its dead particles; their flights go too, or the others would swap theirs.
    bool hasArrival = false;
    // Walks backwards so that an erase moves only flights that have been dealt with already.
    for (size_t i = particles.size(); i-- > 0;) {
        if (particles[i].remainingLifetime > Time::Delta()) continue;
        hasArrival |= particles[i].position == targetPosition;
        flights.erase(flights.begin() + i);
    }
    if (hasArrival && !std::exchange(showEnd, true)) listener(*this);
}

void ParticleTarget::Begin() {
    flights.clear();
    targetPosition = targetTransform->WorldPosition();
    isInited = true;
    showEnd = false;
}

void ParticleTarget::Fly(ParticleSystem::Particle& particle, Flight& flight) {
    if (flight.orgDistance == 0) flight = {particle.position, glm::distance(particle.position, targetPosition)};
    flight.time += Time::Delta();
    particle.velocity = {};

    if (glm::distance(flight.orgPosition, particle.position) <= flight.orgDistance) {
        // The square makes the flight speed up: a quarter of the way after 0.5 s, all of it after
        // 1 s. Beyond that it overshoots, and the next frame's distance check lands it.
        particle.position = glm::mix(flight.orgPosition, targetPosition, flight.time * flight.time);
        return;
    }
    particle.remainingLifetime = 0;
    particle.position = targetPosition;
    particle.rotation = particle.angularVelocity = 0;
}
