#pragma once

#include <exception>
#include <string>
#include <vector>

// One call on the way to the present one.
struct StackFrame {
    // Such as "Fighter::Upgrade(int)". Empty unless the program exports the function's name.
    std::string function;
    // The program or library, and the place in it, which addr2line turns into a line of source.
    std::string file;
    size_t offset = 0;
};

// What a crash reporter needs from the process.
namespace StackTrace {

// The innermost call first.
std::vector<StackFrame> Capture();
std::string TypeNameOf(const std::exception& failure);

// `listener` hears of an exception that nobody catches, on the thread that threw it, just before the process ends.
void OnUnhandledFailure(void (*listener)(const std::exception& failure));

}  // namespace StackTrace
