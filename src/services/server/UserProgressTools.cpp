#include "services/server/UserProgressTools.h"

#include "app/records/PlayerData.h"
#include "app/serialize/Json.h"
#include "app/timers/TimerManager.h"
#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"
#include "services/server/ServerModule.h"
#include "services/server/UserProgress.h"

namespace UserProgressTools {

namespace {

constexpr float kSecondsBeforeFirstAutoSave = 10;

struct Uploads {
    double lastSaveTime = 0;
    // During a restore, when the records are half the one and half the other; and for good after one has failed.
    bool areHeldBack = false;
};

std::optional<UserProgress> ReadSoundCopy(std::string_view data) {
    std::optional<UserProgress> progress;
    try {
        progress = Json::Parse(data).As<UserProgress>();
    } catch (const std::exception& error) {
        Log::E(error);
        return std::nullopt;
    }
    // A check that cannot read its tables is a fault, and the copy waits: nothing is restored from a copy unchecked.
    bool isSound = false;
    Faults::Guard("checking a cloud save", [&] { isSound = progress->IsSound(); });
    return isSound ? progress : std::nullopt;
}

}  // namespace

std::string GetUserProgress() {
    try {
        return Json::From(UserProgress::FromRecords()).Dump();
    } catch (const std::exception& error) {
        Log::E(error);
        return "";
    }
}

void SaveProgress(bool isForce) {
    auto& uploads = Lasting<Uploads>();
    if (uploads.areHeldBack || PlayerData::serverInfo().facebookID.empty()) return;
    if (!isForce && Time::Now() - uploads.lastSaveTime < MIN_INTERVAL) return;
    uploads.lastSaveTime = Time::Now();
    if (isForce) return ServerModule::Instance().SaveProgress();

    // A task's progress asks in the middle of a purchase or a claim, and the cloud must not get half of one.
    const auto upload = [] {
        if (!Lasting<Uploads>().areHeldBack) ServerModule::Instance().SaveProgress();
    };
    TaskHelper::Create().Delay(0).Do(upload).Execute();
}

void StartAutoSave() {
    TimerManager::Start(
        "DataBagTools_AutoSave", [] { SaveProgress(false); }, kSecondsBeforeFirstAutoSave, AUTO_SAVE_INTERVAL,
        TimerManager::kEndless);
}

bool CoverUserProgress(std::string_view data, bool isForce) {
    bool& areHeldBack = Lasting<Uploads>().areHeldBack;
    const bool wereHeldBack = std::exchange(areHeldBack, true);
    const std::optional<UserProgress> progress = ReadSoundCopy(data);
    if (!progress) return false;

    const bool isWanted = isForce || !progress->IsFromThisDevice();
    if (isWanted && !Faults::Guard("restoring a cloud save", [&] { progress->Restore(); })) return false;
    areHeldBack = wereHeldBack;
    return true;
}

}  // namespace UserProgressTools
