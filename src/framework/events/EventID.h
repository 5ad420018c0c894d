#pragma once

#include <cstdint>

// What travels on the event bus. An event carries no argument unless one is named here.
enum class EventID : uint8_t {
    ON_BATTLE_UPDATE = 1,  // the battle's tick: every frame while a battle exists and is not paused
    RANDOMBOSS,
    FIGHTSTART,
    VIRUSGO_RECYCLE,                     // VirusGo&: it is going back to its pool
    MAGICFIELDGO_LASER_RECYCLE,          // MagicFieldGoLaser&
    DISPLAYDICE_ONCLICK,                 // DiceDisplayGo&: a card of the collection was tapped
    DISPLAY_DICEGROUP_DICEITEM_ONCLICK,  // DiceDisplayGo&: a card of the deck row was tapped
    DISPLAYDICE_DRAGEND,                 // DisPlayDiceDragMove&
    GOLD_CHANGED,
    DIAMOND_CHANGED,
    GRAIL_CHANGED,             // the trophies
    GRAIL_PASSREWARD_CHANGED,  // the unlocked nodes of the pass
    BASELVUP_CHANGED,
    GLOBAL_CRT_CHANGED,
    DICEBAG_CHANGED,
    PLAYERlV_CHANGED,  // std::pair<int, int>: the old and the new level
    BOXPIECE_CHANGED,
    PVP_AD_WATCHEDFLAG_CHANGED,
    // 19 and 20 are reserved.
    INNER_CONFIG_DONE = 21,  // the shop catalogue is loaded
    VIP_STATUS_CHANGE,
    ARRAY_STATUS_CHANGE,  // the counts of upgradeable and new dice
    NEW_STATUS_CHANGE,    // the collection's "new" marks are cleared
    VIRUS_DEAD,           // the battle tutorial's next hint is due
    SECOND_LEVEL,         // the tutorial reaches its second, third and fourth stage
    THIRD_LEVEL,
    FORTH_LEVEL,
    ON_DAY_REFRESH,
    ON_GUIDE_FINISH,
    PVE_TIMES_CHANGED,  // the co-op tickets
    PVE_REFRESH_TIME_CHANGED,
    CHANGE_NAME,
    FACEBOOK_LOGIN_STATUS_CHANGE,
    OPEN_SIGN_DIALOG,
    AMEND_CANVAS,       // what the tutorial lifted over its overlay goes back
    ON_PROGRESS_COVER,  // the records were replaced by a cloud save
    ON_FREE_CHANGE_CLICK,
    ON_TASK_DAY_FRESH,
    ON_TASK_WEEK_FRESH,
    ON_TASK_PROCESS,  // Task&
    ON_TASK_HAND_FRESH,
    ON_TASK_VIDEO_FRESH,
    ON_TASK_COMPLETE,
    ON_TASK_UNLOCK,
    ON_TASK_REWARD_CLAIM,
    UNLOCK_TRAIN_MODE,
    BATTLE_PAUSE_CHANGE,
    SHOW_CO_MODE_HAND,
    ON_DAILYSHOP_FRESH,
};

static_assert(static_cast<int>(EventID::ON_DAILYSHOP_FRESH) == 50);
