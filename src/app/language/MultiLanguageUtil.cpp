/*
 * Reads one language file into a table from id to text and answers lookups from it. Get loads the
 * file on first use, and FormatArgs fills in the placeholders of the text that Get finds.
 */
#include "app/language/MultiLanguageUtil.h"

#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "app/config/ResourceManager.h"
#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "framework/text/StringExtension.h"

namespace {

struct LanguageTexts {
    // Set before the file is read, so that a missing file is not looked for again at each Get.
    bool isLoaded = false;
    std::unordered_map<int, std::string> stringDict;
    // Get returns a reference, and this is the empty string it can refer to when a key is unknown.
    const std::string missing;
};

std::string Unescaped(std::string_view text) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    return StringExtension::Replace(StringExtension::Replace(text, "\\t", kIdeographicSpace), "\\n", "\n");
}

}  // namespace

void MultiLanguageUtil::InitLanguage() {
    auto& texts = Lasting<LanguageTexts>();
    texts.isLoaded = true;
    // A repeated load destroys the old strings, and with them any reference that Get has handed
    // out.
    texts.stringDict.clear();

    const std::string path = fmt::format("{}{}", kLanguagePath, EnumName(language));
    const std::optional<std::string> file = ResourceManager::LoadAsset(path);
    if (!file) return Faults::Report("there is no resource " + path);

    for (const std::string& record : StringExtension::Split(*file, kRecordEnd)) {
        if (record.empty()) continue;
        const auto fields = StringExtension::Split(record, kFieldSeparator);
        const auto id = StringExtension::ParseNumber<int>(fields.front());
        // The id is tested first, as it is dereferenced further on. `emplace` keeps the first text
        // when an id comes twice, so the second record counts as bad; fields after the second are
        // ignored.
        if (!id || fields.size() < 2 || !texts.stringDict.emplace(*id, Unescaped(fields[1])).second) {
            Faults::Report(fmt::format("{} has a bad record {}", path, fields.front()));
        }
    }
}

const std::string& MultiLanguageUtil::Get(int key) {
    auto& texts = Lasting<LanguageTexts>();
    if (!texts.isLoaded) InitLanguage();
    if (const auto found = texts.stringDict.find(key); found != texts.stringDict.end()) return found->second;
    const std::string error = fmt::format("Key not exits:{}", key);
    Console::Error(error);
    Faults::Report(error);
    return texts.missing;
}

std::string MultiLanguageUtil::FormatArgs(int key, fmt::format_args args) {
    const std::string& text = Get(key);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Faults::Report(fmt::format("text {} does not fit its arguments: {}", key, error.what()));
        // The player then sees the raw text, placeholders included.
        return text;
    }
}
