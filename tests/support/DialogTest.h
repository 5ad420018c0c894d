#pragma once

#include "app/config/Global.h"
#include "app/timers/TimerManager.h"
#include "lobby/dialogs/templates/DialogTemplates.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

// An engine with the dialog layer, running timers and a finger, but no game around them.
class DialogTest : public EngineTest {
protected:
    DialogTest() {
        RegisterDialogTemplates();
        stage.AddChild("Timers").Add<TimerDriver>();
        // Buttons are deaf for the first moment of a run.
        Wait(0.2);
    }

    Gestures finger{[this] { Step(); }};

private:
    struct TimerDriver : Component {
        void OnFrame() override {
            Global::deltaTime = Time::Delta();
            TimerManager::OnUpdate();
        }
    };
};
