#pragma once

#include <string>
#include <string_view>

// The crash-report SDK. The game reports through CrashReport.
class CrashSdk {
public:
    virtual ~CrashSdk() = default;

    virtual void SetDebug(bool isDebug) = 0;
    virtual void Start(const std::string& appId) = 0;
    virtual void CatchUnhandledErrors() = 0;
    virtual void Report(std::string_view tag, std::string_view error) = 0;
};
