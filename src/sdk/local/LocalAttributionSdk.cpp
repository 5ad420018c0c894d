/*
 * Answers with a fixed source and a per-install id, and writes events to the journal.
 */
#include "sdk/local/LocalAttributionSdk.h"

#include "sdk/local/StandIn.h"

void LocalAttributionSdk::RequestConversionData(Action<const std::string&> onData) {
    StandIn::AnswerLater({kUnowned, [onData] { onData(R"({"source":"none"})"); }});
}

std::string LocalAttributionSdk::InstallId() {
    return StandIn::InstallValue(StandIn::kInstallIdName);
}

void LocalAttributionSdk::LogEvent(std::string_view name, const Values& values) {
    // The values are strings already, so std::identity passes them through unchanged.
    journal.Write(StandIn::WithShortInstallId(LocalJournal::DescribeEvent(name, values, std::identity())));
}
