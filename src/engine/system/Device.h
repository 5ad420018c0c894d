#pragma once

#include <string>

// What kind of machine the game runs on, for a support e-mail. Nothing here identifies one machine.
namespace Device {

// Such as "PC (x86_64)".
std::string Model();
// Such as "Linux 6.1.0-18-amd64".
std::string OperatingSystem();

}  // namespace Device
