#pragma once

#include "sdk/PushSdk.h"

// Nobody sends this game notifications.
class LocalPushSdk : public PushSdk {
public:
    void Start(const std::string&, bool) override {}
};
