#include "sdk/local/LocalAttributionSdk.h"

#include "sdk/local/StandIn.h"

void LocalAttributionSdk::RequestConversionData(Action<const std::string&> onData) {
    StandIn::AnswerLater({kUnowned, [onData] { onData(R"({"source":"none"})"); }});
}

std::string LocalAttributionSdk::InstallId() {
    return StandIn::InstallValue("InstallId");
}

void LocalAttributionSdk::LogEvent(std::string_view name, const Values& values) {
    journal.Write(LocalJournal::DescribeEvent(name, values, std::identity()));
}
