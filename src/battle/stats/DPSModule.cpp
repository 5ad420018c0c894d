#include "battle/stats/DPSModule.h"

#include "ai/driver/EloKit.h"
#include "battle/core/BattleModule.h"

DPSManager* DPSModule::KeptFor(bool isMe) const {
    if (!isMe) return upManager;
    // In a duel nothing reads the player's, unless the AI plays that side too.
    return !BattleModule::Is(BattleType::PVP_NORMAL) || EloKit::isRuning ? downManager.Get() : nullptr;
}
