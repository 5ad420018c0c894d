#include "framework/utilities/KorvaneCrashlytics.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/core/Faults.h"
#include "engine/system/StackTrace.h"
#include "framework/text/StringExtension.h"

namespace {

using KorvaneCrashlytics::onPostException;

// The containers, their iterators, and the reporter itself.
constexpr std::array kUntellingPrefixes{"std.", "__gnu_cxx.", "KorvaneCrashlytics."};
constexpr std::string_view kAssetsFolder = "/assets/";

// Past the first character, in any case; else 0.
size_t PlaceOf(std::string_view text, std::string_view part) {
    const size_t position = StringExtension::ToLower(text).find(part);
    return position == std::string::npos ? 0 : position;
}

std::string DescribeFrame(const StackFrame& frame) {
    const std::string function = StringExtension::Replace(frame.function, "::", ".");
    const size_t parameters = std::min(function.find('('), function.size());
    const std::string_view list = parameters < function.size() ? std::string_view(function).substr(parameters) : "()";
    const std::string_view file = std::string_view(frame.file).substr(PlaceOf(frame.file, kAssetsFolder));
    return fmt::format("{} {} (at {}:{:#x})\n", function.substr(0, parameters), list, file, frame.offset);
}

std::string PresentStack() {
    std::string stack;
    for (const StackFrame& frame : StackTrace::Capture()) stack += DescribeFrame(frame);
    return stack;
}

void PostError(std::string_view text) {
    if (onPostException) onPostException(text, KorvaneCrashlytics::TidyStack(PresentStack()));
}

void OnLogMessage(Console::Severity severity, std::string_view line) {
    if (severity == Console::Severity::Error || severity == Console::Severity::Exception) PostError(line);
}

void OnUnhandled(const std::exception& failure) try {
    const bool isPlain = typeid(failure) == typeid(std::exception) || typeid(failure) == typeid(std::runtime_error);
    if (!isPlain || !onPostException) return;
    onPostException(fmt::format("AppDomain-exception {}\n{}", StackTrace::TypeNameOf(failure), failure.what()),
                    PresentStack());
} catch (...) {
    // The process is ending, and there is nobody left to tell.
}

}  // namespace

void KorvaneCrashlytics::Init() {
    static constinit bool initFinished = false;
    if (std::exchange(initFinished, true)) return;
    Console::AddListener(OnLogMessage);
    Faults::AddListener(PostError);
    StackTrace::OnUnhandledFailure(OnUnhandled);
}

std::string KorvaneCrashlytics::TidyStack(std::string_view stack) {
    if (stack.empty()) return "Empty";
    const auto dotted = [](std::string_view text) { return StringExtension::Replace(text, ":", "."); };
    std::string tidy;
    for (const std::string& untrimmed : StringExtension::Split(stack, "\n")) {
        const std::string_view line = StringExtension::Trim(untrimmed);
        if (line.empty() || line.find("..ctor") != std::string_view::npos) continue;
        if (std::ranges::any_of(kUntellingPrefixes, [line](auto prefix) { return line.starts_with(prefix); })) continue;

        const size_t at = PlaceOf(line, "(at");
        const size_t file = PlaceOf(line, kAssetsFolder);
        tidy += at && file ? fmt::format("{0}(at {1}", dotted(line.substr(0, at)), line.substr(file)) : dotted(line);
        tidy += '\n';
    }
    return tidy;
}
