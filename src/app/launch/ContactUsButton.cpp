/*
 * Puts the product, version, device model and system name into the body of an e-mail and hands it
 * to EmailUtil at a click. OnStarted makes the link and needs a Button on the same node.
 */
#include "app/launch/ContactUsButton.h"

#include <fmt/core.h>

#include "Version.h"
#include "app/records/PlayerData.h"
#include "engine/scene/Node.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "framework/text/EmailUtil.h"
#include "framework/text/StringExtension.h"
#include "settings/Settings.h"

namespace {

// Keeps what stands before the first slash: "Android OS 13 / API-33" becomes "Android 13". Without
// a slash, `find` gives npos and `substr` takes the whole description.
std::string ShortSystemName() {
    const std::string description = Device::OperatingSystem();
    const std::string_view name = std::string_view(description).substr(0, description.find('/'));
    return StringExtension::Replace(StringExtension::Trim(name), "Android OS", "Android");
}

}  // namespace

std::string ContactUsButton::GetDeviceModel() {
    return Device::Model();
}

void ContactUsButton::OnStarted() {
    node.Require<Button>().onClick.Add({this, &ContactUsButton::OnClick});
}

void ContactUsButton::OnClick() {
    std::string body = fmt::format("[{} {}] [{}] [{}]", kProductName, kVersion, GetDeviceModel(), ShortSystemName());
    if (const std::string& idfa = PlayerData::deviceInfo().idfa; !idfa.empty()) body += fmt::format(" [{}]", idfa);
    EmailUtil::Send(Settings::Get().supportEmail, fmt::format("[{}] [Android]", kProductName), body);
}
