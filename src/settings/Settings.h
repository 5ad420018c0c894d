#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/crypto/Aes.h"

// The addresses, keys and salts of this build, from "settings.json", shared by the game, the baker and the back end.
// An empty server address stands for the local back end and is filled in at start-up. The three servers' addresses
// never end in a slash.
struct Settings {
    struct GameServer {
        std::string address;
        std::string key;
        std::string iv;
        std::string signingSalt;
    };

    struct Analytics {
        std::string address;
        std::string appKey;
        std::string signingSecret;
        std::string ivSalt;
        // A JSON object with one section of keys for each SDK.
        std::string startUpConfig;
    };

    struct ContentHost {
        std::string address;
        std::string key;
        // Follows the bundle identifier in the seed of the IV.
        std::string ivSuffix;
    };

    struct WebPages {
        std::string privacyPolicy;
        std::string termsOfService;
        std::string chestDetails;
    };

    // Read at the first call, which throws when the file is missing or incomplete.
    static Settings& Get();

    bool NeedsLocalBackend() const;
    // Sends the servers that have no address to `backendUrl`, and the probes and pages that have none to the content
    // host.
    void FillAddresses(std::string_view backendUrl);
    // The same, but all three servers go to `backendUrl` whatever the file says.
    void OverrideServers(std::string_view backendUrl);

    // For the online copies and the shop catalogue.
    Aes ContentCipher() const;
    // For the payloads of the game server's requests and replies.
    Aes PayloadCipher() const;
    Aes StartUpConfigCipher() const;
    // The start-up configuration as it travels and is stored.
    std::string EncryptedStartUpConfig() const;

    std::string bundleId;
    std::string supportEmail;
    GameServer gameServer;
    Analytics analytics;
    ContentHost contentHost;
    // Sites that are asked only for the time and for a sign of life.
    std::array<std::string, 4> probeSites;
    WebPages webPages;
};

// Where the content host keeps the settings dialog's pages.
inline constexpr std::string_view kPrivacyPolicyPath = "/privacy-policy.html";
inline constexpr std::string_view kTermsOfServicePath = "/terms-of-service.html";
inline constexpr std::string_view kChestDetailsPath = "/chest-details.html";
