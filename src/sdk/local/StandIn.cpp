#include "sdk/local/StandIn.h"

#include "engine/crypto/Guid.h"
#include "engine/storage/Preferences.h"
#include "framework/tasks/CoroutineTask.h"
#include "framework/text/StringExtension.h"
#include "sdk/AttributionSdk.h"

namespace {

std::string KeyOfInstallValue(std::string_view name) {
    return "StandIn_" + std::string(name);
}

}  // namespace

// This stand-in makes every install value a GUID, so one of another form was not made here; the servers refuse one far
// longer.
std::string StandIn::InstallValue(std::string_view name) {
    const std::string key = KeyOfInstallValue(name);
    if (!Guid::IsGuid(Preferences::GetString(key))) Preferences::SetString(key, Guid::New());
    return Preferences::GetString(key);
}

std::string StandIn::WithShortInstallId(std::string_view line) {
    const std::string id = Preferences::GetString(KeyOfInstallValue(kInstallIdName));
    if (id.empty()) return std::string(line);
    return StringExtension::Replace(line, id, AttributionSdk::ShortenedInstallId(id));
}

void StandIn::AnswerLater(Action<> answer) {
    TaskHelper::Create().Delay(kNextFrame).Do(std::move(answer)).Execute();
}
