/*
 * Loads a configuration text from the best copy that its reader accepts. A Reader tries one copy
 * at a time: Apply decrypts it if asked, hands it to setConfig and turns a std::exception into a
 * log entry and false. ApplyLocal tries the cached download, then the shipped resource;
 * FetchConfig does that first and then applies and caches a fresh download. The use-local switch,
 * shared by all calls, leaves only the shipped resource.
 */
#include "app/online/OnlineConfigHelper.h"

#include <fmt/core.h>

#include "app/config/ResourceManager.h"
#include "app/crypto/AESUtil.h"
#include "engine/core/Console.h"
#include "engine/core/Lasting.h"
#include "engine/storage/Preferences.h"
#include "services/server/KorvaneWebRequestUtil.h"
#include "settings/Settings.h"

namespace OnlineConfigHelper {

namespace {

constexpr std::string_view kUseLocalKey = "OnlineConfigHelper_UseLocal";
constexpr int kDownloadRetries = 1;

struct UseLocalSwitch {
    bool isUseLocalConfig = Preferences::GetInt(kUseLocalKey) == 1;
};

// One configuration file and whoever wants it.
struct Reader {
    std::string key;
    Action<const std::string&> setConfig;
    bool isDecrypt;

    // `failure` is what the log says between the key and the text; `source` says where the copy came from.
    bool Apply(const std::optional<std::string>& copy, std::string_view failure, std::string_view source) const {
        // Declared outside the try so that the log can show it: empty for a missing copy, and
        // still encrypted when decryption throws.
        std::string text;
        try {
            if (!copy) throw std::runtime_error(fmt::format("there is no {}", source));
            text = *copy;
            if (isDecrypt) text = AESUtil::Decrypt(text);
            setConfig(text);
            return true;
        } catch (const std::exception& error) {
            Console::Error(
                fmt::format("[OnlineConfigHelper] {} {} {}, {} (from {})", key, failure, text, error.what(), source));
            return false;
        }
    }

    bool ApplyLocal(std::string_view resourcePath, std::string_view failure) const {
        const bool hasCache = !Lasting<UseLocalSwitch>().isUseLocalConfig && Preferences::HasKey(key);
        // The shipped resource is read only when there is no usable cached copy.
        return (hasCache && Apply(Preferences::GetString(key), failure, "the saved copy of the last download")) ||
               Apply(ResourceManager::LoadAsset(resourcePath), failure, (Resources::Root() / resourcePath).string());
    }
};

}  // namespace

std::string S3Url() {
    return Settings::Get().contentHost.address + "/release/";
}

void SetUseLocalConfig(bool isUseLocalConfig) {
    // The stored value is read only when a UseLocalSwitch is constructed, so both must be set.
    Lasting<UseLocalSwitch>().isUseLocalConfig = isUseLocalConfig;
    Preferences::SetInt(kUseLocalKey, isUseLocalConfig ? 1 : 0);
}

void FetchConfig(std::string_view resourcePath, std::string_view pre_key, std::string onlineUrl,
                 Action<const std::string&> setConfig, Action<> onFinish, bool isDecrypt) {
    // Captured by value below, since the download may arrive after this function has returned.
    const Reader reader{std::string(pre_key), std::move(setConfig), isDecrypt};
    reader.ApplyLocal(resourcePath, "loadlocal config error");
    if (Lasting<UseLocalSwitch>().isUseLocalConfig) return onFinish();

    const auto onDownload = [reader, onFinish](bool hasArrived, const std::string& body) {
        // Applied before onFinish runs, so that the callback finds the new configuration.
        const bool isApplied = hasArrived && reader.Apply(body, " FetchConfig error", "the download");
        onFinish();
        // The body is saved as it came, not decrypted, because ApplyLocal will decrypt it again.
        if (isApplied) Preferences::SetString(reader.key, body);
    };
    KorvaneWebRequestUtil::Get(onlineUrl, {kUnowned, onDownload}, KorvaneWebRequestUtil::kNoTimeout, kDownloadRetries);
}

std::string LoadLocalConfig(std::string_view resourcePath, std::string_view pre_key, bool isDecrypt) {
    std::string config;
    // Capturing by reference works because setConfig runs before this call returns.
    ApplyLocalConfig(resourcePath, pre_key, {kUnowned, [&](const std::string& text) { config = text; }}, isDecrypt);
    return config;
}

bool ApplyLocalConfig(std::string_view resourcePath, std::string_view pre_key,
                      const Action<const std::string&>& setConfig, bool isDecrypt) {
    return Reader{std::string(pre_key), setConfig, isDecrypt}.ApplyLocal(resourcePath, " LoadLocalConfig config error");
}

void ConvertJson(std::string_view pre_key, const std::string& text, const std::function<void()>& convert) {
    try {
        convert();
    } catch (const std::exception& error) {
        Console::Error(
            fmt::format("[OnlineConfigHelper] {0}  Convert JsonError {1}, {2}", pre_key, text, error.what()));
        // Reader::Apply must see the exception; if it ended here, a broken text would count as
        // applied and be cached.
        throw;
    }
}

}  // namespace OnlineConfigHelper
