/*
 * Drops messages below the current level, then hands tagged text or an exception's message to the
 * console with a severity.
 */
#include "framework/core/Log.h"

#include "engine/core/Console.h"

void Log::Write(LogLevel level, std::string_view tag, std::string_view msg, fmt::format_args args) {
    if (level < logLevel) return;
    // Without arguments the text skips the formatter, so braces in it, as in "{x}", are printed
    // rather than parsed.
    const bool hasArguments = static_cast<bool>(args.get(0));
    const auto severity = level == LogLevel::Error  ? Console::Severity::Error
                          : level == LogLevel::Warn ? Console::Severity::Warning
                                                    : Console::Severity::Info;
    Console::Write(severity, fmt::format("[{}] {}", tag, hasArguments ? fmt::vformat(msg, args) : std::string(msg)));
}

void Log::E(const std::exception& exception, const Object* context) {
    if (LogLevel::Error < logLevel) return;
    Console::Write(Console::Severity::Exception,
                   context ? fmt::format("{} (object {})", exception.what(), context->InstanceId()) : exception.what());
}
