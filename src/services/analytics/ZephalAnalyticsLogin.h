#pragma once

#include <memory>

// Tells the analytics back end of a launch, once the device's identifiers are known or have been waited for in vain.
class ZephalAnalyticsLogin {
public:
    void RefreshDeviceInfo();
    void ReadyToLogin();

private:
    // Shared, because the wait outlasts the launch screen that holds this object.
    std::shared_ptr<bool> isDeviceInfoRefresh = std::make_shared<bool>(false);
};
