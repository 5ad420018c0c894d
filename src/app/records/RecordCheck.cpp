#include "app/records/RecordCheck.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "sdk/CrashReport.h"

void RecordCheck::Note(std::string finding) {
    if (std::ranges::count(findings, finding) == 0) findings.push_back(std::move(finding));
}

void RecordCheck::Report() const {
    Report("repaired");
}

void RecordCheck::ReportRefusal() const {
    Report("refused");
}

void RecordCheck::Report(std::string_view verdict) const {
    const std::string message = fmt::format("[PlayerDataInfo] [CheckValue] {}: key:{}", verdict, where);
    for (const std::string& finding : findings) {
        Console::Warn(fmt::format("{}, {}", message, finding));
        CrashReport::ReportException(std::runtime_error(finding), message);
    }
}
