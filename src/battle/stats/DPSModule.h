#pragma once

#include "battle/stats/DPSManager.h"
#include "framework/core/Singleton.h"

// The damage statistics of the two sides of the running battle.
class DPSModule : public Singleton<DPSModule> {
public:
    Ref<DPSManager> upManager;
    Ref<DPSManager> downManager;

    // The statistics of the player's side or the computer's; null where they are not kept.
    DPSManager* KeptFor(bool isMe) const;
};
