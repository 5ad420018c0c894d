#pragma once

#include <exception>
#include <string_view>

// Tells the crash reporter of an error that the game has dealt with.
namespace CrashReport {

// `message` says where it happened. Neither may hold a token, a key or a stored record.
void ReportException(const std::exception& error, std::string_view message);

}  // namespace CrashReport
