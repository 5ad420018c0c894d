#pragma once

#include <cstdint>
#include <string_view>

// Keeps a part of SDL running for as long as it exists.
class SdlSubsystem {
public:
    // Throws `problem` when it does not start.
    SdlSubsystem(uint32_t flag, std::string_view problem);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    uint32_t flag;
};
