/*
 * Reads settings by path from one JSON document, parsed without exceptions, so that a missing,
 * empty or malformed file meets the same check in ReadSetting, through which the three public
 * functions go.
 */
#include "engine/system/SettingsFile.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Lasting.h"
#include "engine/core/Resources.h"

namespace {

struct SettingsDocument {
    // Must stay ahead of `root`, whose initializer reads it.
    std::string path = Resources::ExecutableFolder() / "settings.json";
    // The parser's own messages quote the text around a mistake, which may be a key.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(Files::Read(path).value_or(""), nullptr, false);
};

template <class T>
T ReadSetting(std::string_view name) {
    const auto& [path, root] = Lasting<SettingsDocument>();
    if (!root.is_object()) throw std::runtime_error(fmt::format("{} is missing or is not a JSON object", path));
    try {
        // "gameServer/key" becomes the JSON pointer "/gameServer/key"; an absent value and one of
        // the wrong type both throw here and get the message below.
        return root.at(nlohmann::ordered_json::json_pointer(fmt::format("/{}", name))).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(fmt::format("{} has no usable \"{}\"", path, name));
    }
}

}  // namespace

std::string SettingsFile::Text(std::string_view name) {
    return ReadSetting<std::string>(name);
}

std::vector<std::string> SettingsFile::Texts(std::string_view name) {
    return ReadSetting<std::vector<std::string>>(name);
}

std::string SettingsFile::Json(std::string_view name) {
    return ReadSetting<nlohmann::ordered_json>(name).dump();
}
