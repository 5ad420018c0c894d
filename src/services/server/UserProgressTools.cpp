#include "services/server/UserProgressTools.h"

#include "app/records/PlayerData.h"
#include "app/records/RecordCheck.h"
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

void RefuseUnreadable(const std::exception& error) {
    RecordCheck refused("cloud save");
    refused.Holds(false, "a copy that this version cannot read: {}", error.what());
    refused.ReportRefusal();
}

// Nothing when the copy is refused, and then the crash-report log says why.
std::optional<UserProgress> ReadMendedCopy(const Json& copy) {
    std::optional<UserProgress> progress;
    try {
        progress = copy.As<UserProgress>();
    } catch (const std::exception& error) {
        RefuseUnreadable(error);
        return std::nullopt;
    }
    // A check that cannot read its tables is a fault, and the copy waits: nothing is restored from a copy unchecked.
    bool isTaken = false;
    Faults::Guard("checking a cloud save", [&] { isTaken = progress->MendOrRefuse(); });
    return isTaken ? progress : std::nullopt;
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
    std::optional<Json> copy;
    try {
        copy = Json::Parse(data);
    } catch (const JsonError& error) {
        RefuseUnreadable(error);
    }
    // This install's own copy is never newer than its records, which were checked on load, and its next upload takes
    // the copy's place: so the copy needs no check, and one that this version would refuse holds back nothing.
    if (!isForce && copy && UserProgress::IsFromThisDevice(*copy)) return true;

    bool& areHeldBack = Lasting<Uploads>().areHeldBack;
    const bool wereHeldBack = std::exchange(areHeldBack, true);
    const std::optional<UserProgress> progress = copy ? ReadMendedCopy(*copy) : std::nullopt;
    if (!progress) {
        // At the login the copy is the account's own, and this install's uploads would overwrite it. A forced copy is
        // another account's, and the caller goes back to this install's own.
        if (isForce) areHeldBack = wereHeldBack;
        return false;
    }
    if (!Faults::Guard("restoring a cloud save", [&] { progress->Restore(); })) return false;
    areHeldBack = wereHeldBack;
    return true;
}

}  // namespace UserProgressTools
