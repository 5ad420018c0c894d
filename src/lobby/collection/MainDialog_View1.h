#pragma once

#include "engine/scene/Component.h"

// The lobby's collection page.
// TODO(cards): the page itself.
class MainDialog_View1 : public Component {
public:
    static inline Ref<MainDialog_View1> Instance;

    void RefreshNewStatus() {}
    void ResetContent() {}
    void HideTip() {}

    void OnStarted() override { Instance = this; }
};
