#include "app/records/DeviceInfo.h"

#include "app/launch/AndroidNative.h"
#include "app/records/RecordRules.h"
#include "engine/core/Console.h"
#include "engine/crypto/Guid.h"

namespace {

std::string FindMacAddress() {
    std::string address = AndroidNative::GetMacAddress();
    Console::Info("[DeviceInfo] android mac = " + address);
    if (!address.empty()) return address;

    for (const auto& adapter : AndroidNative::GetNetworkInterfaces()) {
        address = adapter.hardwareAddress;
        if (adapter.description == "en0" || !address.empty()) break;
    }
    Console::Info("[DeviceInfo] mac address: " + address);
    return address;
}

}  // namespace

void DeviceInfo::Refresh(Action<> onFinish) {
    if (udid.empty()) udid = Guid::New();
    if (mac.empty()) mac = FindMacAddress();
    if (imei.empty()) imei = AndroidNative::GetIMEI();
    if (android_id.empty()) android_id = AndroidNative::GetAndroidId();

    const auto onAnswer = [this, onFinish](const std::string& advertisingId) {
        if (!advertisingId.empty()) idfa = advertisingId;
        Save();
        onFinish();
    };
    const bool isAsking = idfa.empty() && AndroidNative::RequestAdvertisingId({kUnowned, onAnswer});
    if (!isAsking) onFinish();
    Save();
}

// The login sends the install id, which the game server takes only so long, and every cloud copy carries both ids, so
// a huge one makes every copy larger than the server takes. No SDK gives such an id; an emptied one is asked for
// again.
void DeviceInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckSentId(af_id, "af_id", check);
    RecordRules::CheckSentId(idfa, "idfa", check);
    ReportMended(check);
}
