#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

class Object;

// The framework's logger: tagged lines behind a level filter, written to the engine's log as "[tag] text".
// A message is a format only when arguments follow it.
namespace Log {

enum class LogLevel { Verbose = 2, Debug, Info, Warn, Error, Assert };

inline LogLevel logLevel = LogLevel::Verbose;

void Write(LogLevel level, std::string_view tag, std::string_view msg, fmt::format_args args);

void V(std::string_view tag, std::string_view msg, const auto&... args) {
    Write(LogLevel::Verbose, tag, msg, fmt::make_format_args(args...));
}
void D(std::string_view tag, std::string_view msg, const auto&... args) {
    Write(LogLevel::Debug, tag, msg, fmt::make_format_args(args...));
}
void I(std::string_view tag, std::string_view msg, const auto&... args) {
    Write(LogLevel::Info, tag, msg, fmt::make_format_args(args...));
}
void W(std::string_view tag, std::string_view msg, const auto&... args) {
    Write(LogLevel::Warn, tag, msg, fmt::make_format_args(args...));
}
void E(std::string_view tag, std::string_view msg, const auto&... args) {
    Write(LogLevel::Error, tag, msg, fmt::make_format_args(args...));
}
void E(const std::exception& exception, const Object* context = nullptr);

}  // namespace Log
