/*
 * Forwards each clearing request to the root that lists the pools concerned; the async forms hand
 * back that root's routine, which spreads the work over frames.
 */
#include "framework/pools/PoolHelper.h"

#include "framework/pools/PoolRoots.h"

void PoolHelper::ClearAllSimpleItemCache() {
    SimplePoolRoot::Instance().ClearAllItemCache();
}

void PoolHelper::ClearAllMonoPoolItemCache() {
    MonoPoolRoot::Instance().ClearAllItemCache();
}

Routine PoolHelper::AsyncClearAllSimpleItemCache() {
    return SimplePoolRoot::Instance().AsyncClearAllItemCache();
}

Routine PoolHelper::AsyncClearAllMonoPoolItemCache() {
    return MonoPoolRoot::Instance().AsyncClearAllItemCache();
}
