/*
 * Builds both strings from uname, asked afresh on each call: one from the machine field, the other
 * from the system's name and release.
 */
#include "engine/system/Device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

namespace {

utsname DescribeKernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

std::string Device::Model() {
    const utsname kernel = DescribeKernel();
    return fmt::format("PC ({})", kernel.machine);
}

std::string Device::OperatingSystem() {
    const utsname kernel = DescribeKernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}
