/*
 * Turns "settings.json" into one object that its users share and can change. Reading checks the
 * lengths of the keys and trims the server addresses. An address left empty makes
 * `NeedsLocalBackend` true until `FillAddresses` or `OverrideServers` puts one in its place. The
 * ciphers are built at each call from the keys held here.
 */
#include "settings/Settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Lasting.h"
#include "engine/system/SettingsFile.h"

namespace {

// "host//" becomes "host". For an empty text or one of slashes alone the search gives npos, and
// npos + 1 wraps to 0, so the result is empty.
std::string WithoutEndSlash(std::string_view address) {
    return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

std::string ReadSecret(std::string_view name, size_t length) {
    std::string secret = SettingsFile::Text(name);
    if (secret.size() != length) {
        throw std::runtime_error(fmt::format("\"{}\" in settings.json must have {} characters", name, length));
    }
    return secret;
}

Settings ReadSettings() {
    using SettingsFile::Text;
    Settings settings{
        .bundleId = Text("bundleId"),
        .supportEmail = Text("supportEmail"),
        .gameServer = {.address = WithoutEndSlash(Text("gameServer/address")),
                       .key = ReadSecret("gameServer/key", 16),
                       .iv = ReadSecret("gameServer/iv", 16),
                       .signingSalt = Text("gameServer/signingSalt")},
        .analytics = {.address = WithoutEndSlash(Text("analytics/address")),
                      .appKey = ReadSecret("analytics/appKey", 16),
                      .signingSecret = Text("analytics/signingSecret"),
                      .ivSalt = Text("analytics/ivSalt"),
                      .startUpConfig = SettingsFile::Json("analytics/startUpConfig")},
        .contentHost = {.address = WithoutEndSlash(Text("contentHost/address")),
                        .key = ReadSecret("contentHost/key", 16),
                        .ivSuffix = Text("contentHost/ivSuffix")},
        .webPages = {.privacyPolicy = Text("webPages/privacyPolicy"),
                     .termsOfService = Text("webPages/termsOfService"),
                     .chestDetails = Text("webPages/chestDetails")},
    };
    auto sites = SettingsFile::Texts("probeSites");
    // Makes the list as long as the array, so that the move cannot write past its end. Missing
    // sites become empty strings, which `FillAddresses` fills later; surplus ones are dropped.
    sites.resize(settings.probeSites.size());
    std::ranges::move(sites, settings.probeSites.begin());
    return settings;
}

// Reads the file when it is constructed, which leaves `Settings` an aggregate that `ReadSettings`
// can build by naming its fields.
struct LoadedSettings {
    Settings settings = ReadSettings();
};

}  // namespace

Settings& Settings::Get() {
    return Lasting<LoadedSettings>().settings;
}

bool Settings::NeedsLocalBackend() const {
    return gameServer.address.empty() || analytics.address.empty() || contentHost.address.empty();
}

void Settings::FillAddresses(std::string_view backendUrl) {
    // The servers come first because `fill` below builds on the content host's address, which may
    // itself be empty until now.
    for (std::string* server : {&gameServer.address, &analytics.address, &contentHost.address}) {
        if (server->empty()) *server = WithoutEndSlash(backendUrl);
    }
    const auto fill = [this](std::string& address, std::string_view path) {
        if (address.empty()) address = contentHost.address + std::string(path);
    };
    for (std::string& site : probeSites) fill(site, "/");
    fill(webPages.privacyPolicy, kPrivacyPolicyPath);
    fill(webPages.termsOfService, kTermsOfServicePath);
    fill(webPages.chestDetails, kChestDetailsPath);
}

void Settings::OverrideServers(std::string_view backendUrl) {
    // Emptied addresses count as missing, so `FillAddresses` replaces all three. Probes and pages
    // that already have an address keep it.
    gameServer.address = analytics.address = contentHost.address = "";
    FillAddresses(backendUrl);
}

Aes Settings::ContentCipher() const {
    return Aes::CbcFromSeed(contentHost.key, bundleId + contentHost.ivSuffix);
}

Aes Settings::PayloadCipher() const {
    return Aes::Cbc(gameServer.key, gameServer.iv);
}

Aes Settings::StartUpConfigCipher() const {
    return Aes::CbcFromSeed(analytics.appKey, bundleId + analytics.ivSalt);
}

std::string Settings::EncryptedStartUpConfig() const {
    return StartUpConfigCipher().EncryptToBase64(analytics.startUpConfig);
}
