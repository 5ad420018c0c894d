#pragma once

#include "engine/scene/Component.h"

// The lobby's top bar.
// TODO(lobby): the bar itself, which plays the pending gain.
class UITopView : public Component {
public:
    // The trophies before the last duel and those won in it, to be shown flying in when the lobby is back.
    static inline int collectGrailOldNum = 0;
    static inline int collectGrailIncre = 0;

    static void SetShowCollectGrailEffect(int oldNum, int numIncre) {
        collectGrailOldNum = oldNum;
        collectGrailIncre = numIncre;
    }
};
