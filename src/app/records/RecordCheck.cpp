#include "app/records/RecordCheck.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "sdk/CrashReport.h"

bool RecordCheck::Holds(bool holds, std::string_view what) {
    if (!holds && std::ranges::count(findings, what) == 0) findings.emplace_back(what);
    return holds;
}

void RecordCheck::Report() const {
    const std::string message = fmt::format("[PlayerDataInfo] [CheckValue] repaired: key:{}", where);
    for (const std::string& finding : findings) {
        Console::Warn(fmt::format("{}, {}", message, finding));
        CrashReport::ReportException(std::runtime_error(finding), message);
    }
}
