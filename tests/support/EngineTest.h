#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

// A headless engine on a virtual clock, with an empty stage.
class EngineTest : public testing::Test, public Object {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(Time::kFrameSeconds);
            engine.Frame();
        }
    }
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / Time::kFrameSeconds))); }

    // Quits while the members of a derived fixture, which hooks may still use, are there.
    void TearDown() override { engine.Quit(); }

    VirtualClock clock;
    Engine engine{{.clock = &clock, .seed = 1}};
    Node& stage = Node::Stage();
};
