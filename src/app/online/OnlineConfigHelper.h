#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

// Configuration that can change without a new release. Each such file exists as a shipped resource, as the download
// that an earlier run cached under `pre_key`, and on the content host. A copy that cannot be read is passed over for
// the next best, and is never cached.
namespace OnlineConfigHelper {

// The content host's release folder, with its closing slash.
std::string S3Url();

// With the switch on, only the shipped resources count and nothing is downloaded.
void SetUseLocalConfig(bool isUseLocalConfig);

// Hands `setConfig` the local copy at once and the download when it arrives. `setConfig` refuses a text by throwing,
// and must then have changed nothing. `onFinish` runs once, whatever became of the download.
void FetchConfig(std::string_view resourcePath, std::string_view pre_key, std::string onlineUrl,
                 Action<const std::string&> setConfig, Action<> onFinish = {}, bool isDecrypt = true);

// The local copy; empty when there is none that can be read.
std::string LoadLocalConfig(std::string_view resourcePath, std::string_view pre_key, bool isDecrypt = true);

// Runs `convert`, and logs its failure before passing it on.
void ConvertJson(std::string_view pre_key, const std::string& text, const std::function<void()>& convert);
// False when `setConfig` took no local copy.
bool ApplyLocalConfig(std::string_view resourcePath, std::string_view pre_key,
                      const Action<const std::string&>& setConfig, bool isDecrypt);

// The same two operations for a JSON document, which T::FromJson reads or throws at.

template <class T>
void FetchConfig(std::string_view resourcePath, std::string_view pre_key, std::string onlineUrl,
                 Action<const T&> setConfig, Action<> onFinish = {}, bool isDecrypt = true) {
    const auto read = [key = std::string(pre_key), setConfig](const std::string& text) {
        ConvertJson(key, text, [&] { setConfig(T::FromJson(text)); });
    };
    FetchConfig(resourcePath, pre_key, std::move(onlineUrl), {kUnowned, read}, std::move(onFinish), isDecrypt);
}

template <class T>
std::optional<T> LoadLocalConfig(std::string_view resourcePath, std::string_view pre_key, bool isDecrypt = true) {
    std::optional<T> document;
    const auto read = [&](const std::string& text) {
        ConvertJson(pre_key, text, [&] { document = T::FromJson(text); });
    };
    ApplyLocalConfig(resourcePath, pre_key, {kUnowned, read}, isDecrypt);
    return document;
}

}  // namespace OnlineConfigHelper
