#pragma once

#include <string_view>

#include "app/records/PlayerDataInfo.h"
#include "engine/core/DateTime.h"

// When the player was last here, by network time. It turns the day over: at the launch, and from then on at each
// midnight, a new day brings co-op tickets, the sign-in, tasks and shop offers.
class TimeInfo : public PlayerDataInfo<TimeInfo> {
public:
    static constexpr std::string_view kTypeName = "TimeInfo";

    DateTime firstLoginTime;
    DateTime lastLoginTime;
    DateTime lastQuitTime;
    DateTime lastSignTime;

    // Asks the network for the time, and goes on with FreshLoginTime.
    void StartFetchNetTime();
    // Turns the day over if the date has changed, and goes on with StartWaitNextDay.
    void FreshLoginTime();
    // Waits for midnight, and goes on with StartFetchNetTime. The wait stands still while the game is away, so a return
    // starts it again.
    void StartWaitNextDay();

    void Fields(auto&& field) {
        field("firstLoginTime", firstLoginTime);
        field("lastLoginTime", lastLoginTime);
        field("lastQuitTime", lastQuitTime);
        field("lastSignTime", lastSignTime);
    }
};
