#pragma once

#include "engine/scene/Component.h"

// The lobby's battle page.
// TODO: the page itself; only what other code calls is here.
class MainDialog_View2 : public Component {
public:
    static inline Ref<MainDialog_View2> Instance;

    static void SetShowCollectBoxPieceEffect() {}
    void CheckShowCollectBoxPieceEffect() {}
    void CheckPracticeUnlock() {}
    void CreateGuideTask() {}
    void AmendTimeLine() {}

    void OnCreated() override { Instance = this; }
    void OnStarted() override;
};
