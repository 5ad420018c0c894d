#pragma once

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"

// The time by which days turn over. It comes from the network, so that setting the device's clock earns nothing.
namespace NetTimeUtil {

// Asks five servers at once and keeps the first answer; when all fail, the device's clock stands in. Once a fetch has
// ended, an unforced call does nothing, and does not call `onFinish` either.
void FetchNetTime(Action<> onFinish, bool isForce = false);

// Local time. It is the device's until the first fetch has ended.
DateTime Now();
// A server has answered at least once in this run.
bool IsTimeFetched();

}  // namespace NetTimeUtil
