/*
 * Holds reports in memory until Start, which writes them out in order; later ones go straight to
 * the journal.
 */
#include "sdk/local/LocalCrashSdk.h"

#include <fmt/core.h>

#include "engine/core/Faults.h"

void LocalCrashSdk::Start(const std::string&) {
    isStarted = true;
    // The exchange empties the list, so a second Start repeats nothing.
    for (const std::string& report : std::exchange(earlyReports, {})) journal.Write(report);
}

void LocalCrashSdk::CatchUnhandledErrors() {
    Faults::AddListener({kUnowned, [journal = journal](std::string_view fault) {
                             journal.Write(fmt::format("unhandled: {}", fault));
                         }});
}

void LocalCrashSdk::Report(std::string_view tag, std::string_view error) {
    // Before Start, a 33rd report is dropped, which bounds the list.
    constexpr size_t kMaxEarlyReports = 32;
    std::string report = fmt::format("{}: {}", tag, error);
    if (isStarted) {
        journal.Write(report);
    } else if (earlyReports.size() < kMaxEarlyReports) {
        earlyReports.push_back(std::move(report));
    }
}
