#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Time.h"

class AudioDevice;
class HttpTransport;

// What the engine is given instead of taking it from the machine, so that the same game runs in a window or headless.
// Everything pointed to must outlive the engine.
struct EngineOptions {
    // Null for the machine's clocks.
    const Clock* clock = nullptr;
    // With a clock of its own, the run is meant to repeat, and the seed also decides the GUIDs.
    uint32_t seed = 0;
    // Null for the real network.
    HttpTransport* transport = nullptr;
    // Empty to keep the preferences in memory.
    std::filesystem::path dataFolder;
    // Null for silence.
    AudioDevice* audio = nullptr;
};

// The frame loop, and the life of the engine's services. There is one engine in a process; whoever owns it (the
// window's loop, the playtest driver, a test) calls Frame.
class Engine {
public:
    // Throws when the data folder cannot be written or is in use.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Advances the game by the time that the clock has moved. In the background it only keeps web requests
    // moving.
    void Frame();

    bool IsInBackground() const { return inBackground; }
    void SetInBackground(bool value);

    // The orderly end: the quit hooks, then the destruction of every node, then the closing of the preferences. The
    // destructor does it if nobody has.
    void Quit();

    // The game's way to ask the engine's owner to quit.
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    void RunFixedTicks();
    static void EndFrame();

    double timeOwedToFixedTicks = 0;
    bool inBackground = false;
    bool hasQuit = false;
};
