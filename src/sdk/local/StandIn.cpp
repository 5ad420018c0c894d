#include "sdk/local/StandIn.h"

#include "engine/crypto/Guid.h"
#include "engine/storage/Preferences.h"
#include "framework/tasks/CoroutineTask.h"

std::string StandIn::InstallValue(std::string_view name) {
    const std::string key = "StandIn_" + std::string(name);
    if (Preferences::GetString(key).empty()) Preferences::SetString(key, Guid::New());
    return Preferences::GetString(key);
}

void StandIn::AnswerLater(Action<> answer) {
    TaskHelper::Create().Delay(kNextFrame).Do(std::move(answer)).Execute();
}
