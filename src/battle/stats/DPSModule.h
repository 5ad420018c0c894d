#pragma once

#include "battle/stats/DPSManager.h"
#include "framework/core/Singleton.h"

// The damage statistics of the two sides of the running battle. In a duel the player's are not kept.
class DPSModule : public Singleton<DPSModule> {
public:
    Ref<DPSManager> upManager;
    Ref<DPSManager> downManager;
};
