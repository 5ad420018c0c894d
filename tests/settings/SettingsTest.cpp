/*
 * Checks how Settings fills in missing server addresses, derives the initialisation vector for
 * content, and names a value that the settings file lacks.
 */
#include <gmock/gmock.h>

#include "engine/system/SettingsFile.h"
#include "settings/Settings.h"
#include "support/ReferenceTools.h"
#include "support/ThrowawaySettings.h"

TEST(Settings, OnlyEmptyAddressesGoToTheLocalBackend) {
    Settings settings = ThrowawaySettings();
    settings.contentHost.address = "https://content.example";
    settings.probeSites[1] = "http://probe.example/";
    ASSERT_TRUE(settings.NeedsLocalBackend());

    // Works on a copy, so that the override does not reach the filling in below. The trailing
    // slash is dropped from the address.
    Settings overridden = settings;
    overridden.OverrideServers("http://other.example/");
    EXPECT_EQ(overridden.contentHost.address, "http://other.example");

    // Addresses already set are kept. The game server had none and takes the local one, while the
    // first probe site and the chest page follow the content host.
    settings.FillAddresses("http://127.0.0.1:9");
    EXPECT_FALSE(settings.NeedsLocalBackend());
    EXPECT_EQ(settings.gameServer.address, "http://127.0.0.1:9");
    EXPECT_EQ(settings.probeSites[0], "https://content.example/");
    EXPECT_EQ(settings.probeSites[1], "http://probe.example/");
    EXPECT_EQ(settings.webPages.chestDetails, "https://content.example/chest-details.html");
}

TEST(Settings, TheContentIvComesFromTheBundleIdAndItsSuffix) {
    const Settings settings = ThrowawaySettings();
    const std::string iv = ReferenceTools::Md5(settings.bundleId + settings.contentHost.ivSuffix).substr(0, 16);
    EXPECT_EQ(settings.ContentCipher().EncryptToBase64("a,b"),
              ReferenceTools::Encrypt(settings.contentHost.key, iv, "a,b"));
}

TEST(Settings, AMissingValueIsNamed) {
    EXPECT_THAT([] { SettingsFile::Text("gameServer/port"); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("has no usable \"gameServer/port\"")));
}
