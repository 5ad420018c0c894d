#pragma once

#include "sdk/AttributionSdk.h"
#include "sdk/local/LocalJournal.h"

// Every install came by itself, and has a random id from the start. Events go to a journal.
class LocalAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* kJournalName = "attribution-events.log";

    void SetDebug(bool) override {}
    void Start(const std::string&, const std::string&) override {}
    void RequestConversionData(Action<const std::string&> onData) override;

    std::string InstallId() override;
    void LogEvent(std::string_view name, const Values& values) override;

private:
    LocalJournal journal{kJournalName};
};
