#pragma once

#include <string>
#include <string_view>

#include "app/serialize/Json.h"
#include "engine/core/Action.h"
#include "engine/net/HttpMessage.h"

// The analytics back end's reply. A status of 1 means success.
template <class T>
struct ZephalBean {
    std::string info;
    int status = 0;
    T data{};

    void Fields(auto&& field) {
        field("info", info);
        field("status", status);
        field("data", data);
    }
};

// The client of the analytics back end, which hears of launches, test groups and the worth of ads, and hands out the
// start-up configuration with the keys of the SDKs.
namespace ZephalAnalytics {

// Hears true and the reply's body, or false and what went wrong.
using Completion = Action<bool, const std::string&>;

// The install's id, which is fetched from the attribution SDK and saved when it is first known. Empty until then.
const std::string& AfId();

// These two wait for the install's id.
void UserLogin(std::string idfa, std::string user_id, int version);
void GetCountry(Completion action);

void ABTestTag(int test_no, const std::string& test_name, const std::string& test_group,
               const std::string& test_group_name);
// Asks what an impression was worth, and logs the answer as an event.
void ADWorth(std::string network_id, std::string ad_source, int type, const std::string& impression_data);
void WatchADPURCHASE(std::string_view network_id, std::string_view ad_source, int type, std::string_view revenue,
                     std::string_view currency);
// The back end takes no description of the device.
inline void DeviceInfo(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                       std::string_view, std::string_view) {}

// Six decimals, rounded down; "0" for what is no number, or too large.
std::string PriceToWorth(std::string_view price);
std::string PriceToWorth(double price);

// Calls back exactly once: with the back end's configuration, else the last one received, else the build's own. It is
// null only when the last resort cannot be read either.
void GetInitConfig(Action<const Json&> onFinish);
Json GetLastInitConfig();
// Null unless `data` decrypts to an object.
Json DecryInitConfig(std::string_view data);

// The operation's fields with those that every post carries, and the signature.
HttpFields GetWWWForm(HttpFields formDic);
// A post that fails is repeated once.
void Post(const std::string& url, const HttpFields& form, Completion onCompletion = {});

}  // namespace ZephalAnalytics
