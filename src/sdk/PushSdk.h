#pragma once

#include <string>

// The push-notification SDK. The game only starts it.
class PushSdk {
public:
    virtual ~PushSdk() = default;

    virtual void Start(const std::string& appId, bool showsWhileInFront) = 0;
};
