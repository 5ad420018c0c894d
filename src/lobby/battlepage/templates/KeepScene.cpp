/*
 * Puts together the backdrop of the battle page from still pictures and gives it idle motion with
 * Bob, Pulse and a particle system. AddKeepScene makes a clipped frame, places a scenery node in
 * it and lets the helpers add the layers from back to front. The positions in the helpers are
 * relative to that node, whose origin is the wall's top edge. The rampart has to follow the
 * viruses and precede the guards, or the viruses would not be hidden by the wall.
 */
#include "engine/animation/ParticleSystem.h"
#include "kit/Kit.h"
#include "lobby/battlepage/templates/BattlePageTemplates.h"

namespace {

constexpr Color kTorchlight = Color::Hex(0xFFB347);

// The sprite's name doubles as the node's name, so the two clouds and the two pennants share
// theirs.
Image& AddScenery(Node& scene, std::string_view sprite, Vec2 position) {
    return kit::Picture(scene, std::string(sprite), position, {"LobbyAtlas", sprite});
}

void AddSky(Node& scene) {
    AddScenery(scene, "dusk", {0, 250});
    kit::Rays(scene, {0, 110}, 760, kTorchlight.WithAlpha(0.55f));
    kit::Sparkles(scene, {0, 205}, {460, 110}).alpha = 0.8f;
    AddScenery(scene, "cloud", {-290, 140}).node.Add<kit::Bob>(Vec2{70, 0}, 23.0f);
    // The negative x scale mirrors the cloud. It drifts the other way and over a different time,
    // so that the pair does not move in step.
    AddScenery(scene, "cloud", {270, 190}).node.SetScale({-0.75f, 0.75f}).Add<kit::Bob>(Vec2{-80, 0}, 31.0f);
    AddScenery(scene, "hills", {0, 60});
}

void AddKeep(Node& scene) {
    AddScenery(scene, "keep", {0, 125});
    for (const float side : {-1.0f, 1.0f}) {
        Node& pennant = AddScenery(scene, "pennant", {side * 150, 249}).node.SetPivot({0, 0.5f});
        // The left pennant gets 0.95 and the right one 1.25, so they do not flutter together. The
        // pivot on the left edge keeps that edge in place.
        pennant.Add<kit::Pulse>(-0.16f, 1.1f + side * 0.15f);
    }
}

void AddPeepingViruses(Node& scene) {
    struct Peeper {
        const char* sprite;
        float x, side, tilt, seconds;
    };
    // They duck behind the wall and come up again, each in its own time.
    static constexpr Peeper kPeepers[] = {{"normal", -320, 96, -12, 3.4f},
                                          {"fast", -228, 74, -6, 2.3f},
                                          {"metastasis", 230, 76, 8, 2.9f},
                                          {"tiny", 322, 108, 10, 4.1f}};
    for (const Peeper& peeper : kPeepers) {
        // The raised height and the bob's downward offset use the same 0.34 of the size. The 96
        // wide virus is raised to 42.64 and ducks by 32.64, down to 10.
        const Vec2 raised{peeper.x, 10 + peeper.side * 0.34f};
        Node& virus = kit::Icon(scene, "Virus", raised, {"VirusAtlas", peeper.sprite}, peeper.side).node;
        virus.SetRotation(peeper.tilt).Add<kit::Bob>(Vec2{0, -peeper.side * 0.34f}, peeper.seconds);
    }
}

// A guard breathes from its feet up. A negative size faces left.
void AddGuard(Node& scene, const char* sprite, float x, float size, float seconds) {
    // The mascots' feet are left of the middle of their pictures, which also hold their gear.
    constexpr Vec2 kFeet{0.42f, 0.04f};
    // A node of its own, so the shadow neither breathes nor flips with the guard. The sign of the
    // size only means a direction, hence the absolute value.
    kit::Picture(scene, "Shadow", {x, -14}, "glow", Vec2{300, 56} * std::abs(size), kit::kInk);
    Node& guard = kit::Picture(scene, "Guard", {x, -16}, sprite).node;
    // A size of -0.42 gives a scale of -0.42 by 0.42: mirrored but upright. The pivot keeps the
    // feet at x either way.
    guard.SetPivot(kFeet).SetScale({size, std::abs(size)}).Add<kit::Pulse>(0.04f, seconds);
}

void AddEmbers(Node& scene) {
    auto& embers = scene.AddChild("Embers", {0, 40}).Add<ParticleSystem>(kit::Art("glow").sprite);
    embers.blend = Blend::Additive;
    embers.worldSpace = false;
    embers.loops = true;
    embers.rate = 4;
    embers.shape = ParticleSystem::Shape::Box;
    embers.shapeSize = {700, 80};
    embers.direction = {70, 110};
    embers.speed = {14, 40};
    embers.lifetime = {3, 5};
    embers.size = {12, 26};
    // Each ember fades in over the first fifth of its life and out again by the end, so none pops
    // into view or vanishes.
    embers.colorOverLife = {{0, kTorchlight.WithAlpha(0)}, {0.2f, kit::kGold}, {1, kTorchlight.WithAlpha(0)}};
}

}  // namespace

void AddKeepScene(Node& parent, Vec2 position) {
    // Its light must not spill on to the neighbouring page.
    Node& frame = parent.AddChild("KeepScene").Stretch();
    frame.clipsChildren = true;
    // The offset goes on an inner node, so that the clipping frame still covers the whole parent.
    Node& scene = frame.AddChild("Scenery", position);
    AddSky(scene);
    AddKeep(scene);
    AddPeepingViruses(scene);
    AddScenery(scene, "rampart", {0, -190});
    AddGuard(scene, "mascot_green", -128, -0.42f, 2.1f);
    AddGuard(scene, "mascot_red", 136, 0.42f, 1.8f);
    AddGuard(scene, "mascot_happy", -4, 0.62f, 1.5f);
    AddEmbers(scene);
}
