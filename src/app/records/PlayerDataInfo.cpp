#include "app/records/PlayerDataInfo.h"

#include <utility>

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "app/serialize/SerializeUtil.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "engine/core/Console.h"
#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/storage/Preferences.h"
#include "sdk/CrashReport.h"

namespace {

void ReportRecordError(std::string_view operation, std::string_view key, const std::exception& error) {
    const std::string message = fmt::format("[PlayerDataInfo] [{}] error: key:{}", operation, key);
    Console::Error(fmt::format("{}, {}", message, error.what()));
    CrashReport::ReportException(error, message);
}

}  // namespace

// Holds the old text of a record that could not be read, and as well of one that read but had to be mended. The name
// is from when only the first were kept aside; stored files already hold it, so it stays.
std::string PlayerDataInfoBase::BackupKey(std::string_view key) {
    return fmt::format("{}_Unreadable", key);
}

void PlayerDataInfoBase::Load(std::string_view typeName) {
    const std::string key = fmt::format("PDI_{}", typeName);
    prefsKey = key;
    if (Preferences::HasKey(key) && DoLoad(key)) return;

    Reset();
    prefsKey = key;
    Faults::Guard("making a new record", [this] {
        FillDefaults();
        CheckValue();
        Save();
    });
}

bool PlayerDataInfoBase::DoLoad(const std::string& key) {
    const std::string text = Preferences::GetString(key);
    try {
        Decode(text);
    } catch (const std::exception& error) {
        ReportRecordError("Load", key, error);
        Preferences::SetString(BackupKey(key), text);
        return false;
    }
    // A check that cannot read the tables it measures by says nothing of the record: that is a broken install, and
    // the player's record stays as it was stored rather than being set aside for a new one.
    isMended = false;
    const bool isChecked = Faults::Guard(fmt::format("checking {}", key), [this] { CheckValue(); });
    if (isChecked && isMended) {
        Preferences::SetString(BackupKey(key), text);
        Save();
    }
    return true;
}

void PlayerDataInfoBase::ReportMended(const RecordCheck& check) {
    check.Report();
    if (!check.IsClean()) isMended = true;
}

void PlayerDataInfoBase::Save() {
    try {
        DoSave();
    } catch (const std::exception& error) {
        ReportRecordError("Save", prefsKey, error);
    }
}

void PlayerDataInfoBase::DoSave() {
    std::string text = Encode();
    if (text == lastSaveStr) return;
    Preferences::SetString(prefsKey, text);
    lastSaveStr = std::move(text);
}

template <class T>
T& PlayerDataInfo<T>::Instance() {
    // Set before the load, whose hooks may raise an event that leads back here.
    static bool isLoaded = false;
    T& record = Lasting<T>();
    if (!std::exchange(isLoaded, true)) record.Load(T::kTypeName);
    return record;
}

template <class T>
std::string PlayerDataInfo<T>::Encode() const {
    return SerializeUtil::SerializeToString(static_cast<const T&>(*this));
}

template <class T>
void PlayerDataInfo<T>::Decode(std::string_view text) {
    SerializeUtil::DeserializeStringInto(static_cast<T&>(*this), text);
}

template <class T>
void PlayerDataInfo<T>::Reset() {
    static_cast<T&>(*this) = T();
}

template class PlayerDataInfo<ABTestInfo>;
template class PlayerDataInfo<AIPlayerDataConfig>;
template class PlayerDataInfo<AccountInfo>;
template class PlayerDataInfo<AnalyticsInfo>;
template class PlayerDataInfo<BattleInfo>;
template class PlayerDataInfo<CounterInfo>;
template class PlayerDataInfo<DeviceInfo>;
template class PlayerDataInfo<DiceBagInfo>;
template class PlayerDataInfo<ServerInfo>;
template class PlayerDataInfo<SettingInfo>;
template class PlayerDataInfo<ShopInfo>;
template class PlayerDataInfo<TaskInfo>;
template class PlayerDataInfo<TimeInfo>;
template class PlayerDataInfo<UserInfo>;
template class PlayerDataInfo<VersionInfo>;
