#pragma once

#include <functional>
#include <string>
#include <string_view>

// Turns error lines, faults and unhandled failures into tidy reports for whoever connects a crash reporter.
namespace KorvaneCrashlytics {

// Takes a title and a stack. An unhandled failure is posted on the thread that threw it.
inline std::function<void(std::string_view title, std::string_view stack)> onPostException;

// Only the first call acts.
void Init();

// A stack text, one call a line, without the calls that say nothing and with its places cut short.
std::string TidyStack(std::string_view stack);

}  // namespace KorvaneCrashlytics
