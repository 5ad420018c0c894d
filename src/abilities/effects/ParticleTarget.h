#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Action.h"

// Draws the particles of a system to a node, as trophies fly to their counter. After a wait, each takes one second.
class ParticleTarget : public Component {
public:
    // Told once in each activation, when the first particle arrives.
    Action<ParticleTarget&> listener;
    // Its particles must live in world space.
    Ref<ParticleSystem> particleSys;
    Ref<Node> targetTransform;
    // With exactly 0 the flight never starts; a negative wait starts it at once.
    float waitTime = 0;

    void Init(Node& target) { targetTransform = target; }

    void OnCreated() override { Rewind(); }
    void OnFrame() override;
    void OnDeactivated() override { Rewind(); }

private:
    struct Flight {
        Vec2 orgPosition{};
        // 0 until the particle has been seen.
        float orgDistance = 0;
        float time = 0;
    };

    void Rewind();
    void Begin();
    void Fly(ParticleSystem::Particle& particle, Flight& flight);

    float time = 0;
    // One for each live particle, in the system's order.
    std::vector<Flight> flights;
    Vec2 targetPosition{};
    bool isInited = false;
    bool showEnd = false;
};

// The attractions of a template that has several.
class ParticleTargetGroup : public Component {
public:
    std::vector<Ref<ParticleTarget>> particleTargets;
};
