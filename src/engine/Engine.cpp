#include "engine/Engine.h"

#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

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
    Time::UseClock(options.clock);
    Random::Seed(options.seed);
}

Engine::~Engine() {
    Quit();
    Time::UseClock(nullptr);
}

void Engine::Frame() {
    if (inBackground || hasQuit) return;
    Time::BeginFrame();
    Scenes::AdvanceLoads();
    Hooks::RunStarts();
    RunFixedTicks();
    Hooks::Run(Hooks::Frame);
    RunningRoutine::ResumeAll();
    Hooks::RunStarts();
    Hooks::Run(Hooks::LateFrame);
    EndFrame();
}

void Engine::RunFixedTicks() {
    timeOwedToFixedTicks += Time::Delta();
    while (timeOwedToFixedTicks >= Time::kFixedTickSeconds) {
        timeOwedToFixedTicks -= Time::kFixedTickSeconds;
        Hooks::Run(Hooks::FixedTick);
    }
}

void Engine::EndFrame() {
    Node::DestroyDoomed();
    FreeDropped();
}

void Engine::SetInBackground(bool value) {
    if (inBackground == value || hasQuit) return;
    inBackground = value;
    TellRunningComponents([value](Component& component) { component.OnAppPause(value); });
    EndFrame();
}

void Engine::Quit() {
    if (std::exchange(hasQuit, true)) return;
    TellRunningComponents([](Component& component) { component.OnAppQuit(); });
    // Latest first: screens go before the services that they use on their way out.
    for (Node& stage = Node::Stage(); stage.ChildCount() > 0; Node::DestroyDoomed()) {
        stage.Child(stage.ChildCount() - 1).Destroy();
    }
    EndFrame();
}

void Engine::RequestQuit() {
    quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return quitRequested;
}
