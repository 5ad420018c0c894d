#pragma once

#include <vector>

#include "sdk/CrashSdk.h"
#include "sdk/local/LocalJournal.h"

// Writes its reports to a journal. The first few that come before it is started wait for that.
class LocalCrashSdk : public CrashSdk {
public:
    static constexpr const char* kJournalName = "crash-reports.log";

    void SetDebug(bool) override {}
    void Start(const std::string& appId) override;
    void CatchUnhandledErrors() override;
    void Report(std::string_view tag, std::string_view error) override;

private:
    LocalJournal journal{kJournalName};
    std::vector<std::string> earlyReports;
    bool isStarted = false;
};
