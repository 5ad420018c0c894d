#pragma once

class Json;

// How each SDK is started. Most take their keys from their section of the remote start-up configuration, and stay off
// when it has none for them.
namespace SdkStartUp {

void InitFaceBook();
void InitCrashReporter(const Json& config);
void InitAttribution(const Json& config);
// Hands over the ad unit and the keys of the mediated networks; ADManager::Init starts the SDK.
void ConfigureAds(const Json& config);
void InitPush(const Json& config);

}  // namespace SdkStartUp
