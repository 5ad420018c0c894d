/*
 * Installs the services named in the options, drives them in a fixed order frame by frame, and
 * takes them down again. In the background only the network transfer goes on; time, input, hooks
 * and tweens wait. EndFrame clears away destroyed nodes, and pausing and quitting run it too.
 * After Quit, Frame and SetInBackground do nothing.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/crypto/Guid.h"
#include "engine/net/Http.h"
#include "engine/physics/Triggers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/system/DataFolder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"

namespace {

constinit bool quitRequested = false;

template <class Notice>
void TellRunningComponents(Notice notice) {
    for (Component* component : Node::Stage().GetAllInChildren<Component>()) {
        if (component->IsRunning()) Faults::Guard(component->node.name, [&] { notice(*component); });
    }
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    // Comes before the transport, audio and clock are installed: if opening throws, the destructor
    // does not run and could not take them out again.
    if (!options.dataFolder.empty()) Preferences::Open(options.dataFolder);
    DataFolder::SetPath(options.dataFolder);
    Http::UseTransport(options.transport);
    AudioDevice::Use(options.audio);
    Time::UseClock(options.clock);
    Random::Seed(options.seed);
    if (options.clock) Guid::Seed(options.seed);
}

Engine::~Engine() {
    Quit();
    Http::UseTransport(nullptr);
    AudioDevice::Use(nullptr);
    Time::UseClock(nullptr);
}

void Engine::Frame() {
    if (hasQuit) return;
    Http::Transfer();
    if (inBackground) return;
    Time::BeginFrame();
    Input::Dispatch();
    Http::DeliverCompletions();
    Scenes::AdvanceLoads();
    Hooks::RunStarts();
    RunFixedTicks();
    Hooks::Run(Hooks::Frame);
    RunningRoutine::ResumeAll();
    Tweens::Update();
    // Starts components that came to life during this frame, before the late hooks run.
    Hooks::RunStarts();
    Hooks::Run(Hooks::LateFrame);
    EndFrame();
}

void Engine::RunFixedTicks() {
    timeOwedToFixedTicks += Time::Delta();
    // The remainder carries over: with a tick of 0.02, a frame of 0.05 runs two ticks and leaves
    // 0.01 owed.
    while (timeOwedToFixedTicks >= Time::kFixedTickSeconds) {
        timeOwedToFixedTicks -= Time::kFixedTickSeconds;
        Hooks::Run(Hooks::FixedTick);
        Triggers::Step();
    }
}

void Engine::EndFrame() {
    Node::DestroyDoomed();
    FreeDropped();
    Preferences::EndFrame();
}

void Engine::SetInBackground(bool value) {
    if (inBackground == value || hasQuit) return;
    inBackground = value;
    Input::Cancel();
    TellRunningComponents([value](Component& component) { component.OnAppPause(value); });
    // Frame returns early in the background, so what the pause hooks destroyed would otherwise
    // wait until the game comes back.
    EndFrame();
    if (inBackground) Preferences::Flush();
}

void Engine::Quit() {
    // Set before the hooks run, so a hook that calls Quit, or the destructor after an explicit
    // Quit, returns at once.
    if (std::exchange(hasQuit, true)) return;
    TellRunningComponents([](Component& component) { component.OnAppQuit(); });
    // Latest first: screens go before the services that they use on their way out.
    for (Node& stage = Node::Stage(); stage.ChildCount() > 0; Node::DestroyDoomed()) {
        stage.Child(stage.ChildCount() - 1).Destroy();
    }
    EndFrame();
    // Closing, not flushing: what cannot be saved now is lost, so it is told even if play told the same before.
    Preferences::Close();
}

void Engine::RequestQuit() {
    quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return quitRequested;
}
