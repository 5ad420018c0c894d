#pragma once

#include <span>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

// Each particle draws its own value from between the two ends; one number stands for both.
struct Spread {
    float min, max;

    constexpr Spread(float value) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

// Sparks, smoke, confetti, flying coins. The settings are in canvas units, degrees and game seconds.
class ParticleSystem : public Graphic {
public:
    struct Burst {
        float time;
        int count;
    };
    enum class Shape { Disc, Ring, Box };

    // In world units or, without `worldSpace`, in the node's own space.
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float rotation = 0;
        float angularVelocity = 0;
        float size = 0;
        float lifetime = 0;
        // Set it to 0 to end the particle.
        float remainingLifetime = 0;
        Color color;
    };

    Sprite sprite;
    int maxParticles = 200;
    // Particles stay where they are when the node moves on.
    bool worldSpace = true;

    // Emission goes on for `duration`, and with `loops` starts over. `rate` is in particles a second.
    bool playsOnActivation = true;
    float duration = 1;
    bool loops = false;
    float rate = 0;
    std::vector<Burst> bursts;

    // Where particles are born; a size of nothing is a point.
    Shape shape = Shape::Disc;
    Vec2 shapeSize{};
    // Particles fly away from the middle of the shape instead of in `direction`.
    bool radial = false;
    Spread direction{0, 360};
    Spread speed = 100;
    Spread lifetime = 1;
    // The width; the height follows the sprite.
    Spread size = 16;
    Spread rotation = 0;
    Spread spin = 0;
    // Each particle takes one of these; white if there are none.
    std::vector<Color> colors;

    Vec2 gravity{};
    // How fast speed dies away, in factors of e a second.
    float drag = 0;
    // Turns the sprite's x axis the way that the particle flies.
    bool facesVelocity = false;
    Keyframes<float> sizeOverLife{{0, 1}};
    Keyframes<Color> colorOverLife{{0, kWhite}};

    explicit ParticleSystem(Sprite sprite = {}) : sprite(sprite) {}

    // Emission starts over, late in this frame, so the node may still be put in its place.
    void Play();
    // Ends the emission; the particles live on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return emitting || !particles.empty(); }

    // The live particles, oldest first. The game may change them.
    std::span<Particle> Particles() { return particles; }

    void OnActivated() override;
    void OnLateFrame() override;
    void OnDeactivated() override;
    void Draw(DrawList& list) const override;

private:
    // How many canvas units one of a particle's is.
    float Unit() const;
    void Age(float seconds);
    void RunEmission(float seconds);
    Vec2 Birthplace() const;
    Particle NewParticle() const;

    std::vector<Particle> particles;
    bool emitting = false;
    float emissionTime = 0;
    // The part of a particle that the rate has earned but not yet emitted.
    float owed = 0;
};
