#pragma once

#include <string>

#include "engine/core/Action.h"

// Finds out whether the network works, by fetching something small up to five times. A check ends unheard when its
// checker is destroyed, so keep the checker as a member.
class NetStateCheck : public Object {
public:
    // Reports false at once when the device knows that it is offline, or while this checker is busy.
    void Check(Action<bool> onFinish);
    // Keeps offering the player a retry until a check succeeds.
    void CheckInLoop(Action<> onConnect);

    // The result of the last check that ran its course.
    bool IsConnect() const { return isConnect; }

private:
    void Try(int triesLeft, const Action<bool>& onFinish);
    void Finish(bool result, const Action<bool>& onFinish);

    bool isConnect = false;
    bool isChecking = false;
};
