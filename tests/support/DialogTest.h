#pragma once

#include "app/Game.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"
#include "support/TimerDriver.h"

// An engine with the dialog layer, running timers and a finger, but no game around them.
class DialogTest : public EngineTest {
protected:
    DialogTest() {
        RegisterTemplates();
        TimerDriver::Start();
        // Buttons are deaf for the first moment of a run.
        Wait(0.2);
    }

    Gestures finger{[this] { Step(); }};
};
