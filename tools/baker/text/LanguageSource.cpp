/*
 * Reads a folder of .txt language files into one map from id to text. Blank lines and lines
 * starting with # are skipped; any other line holds an id, a name or a dash, and the text. One
 * LanguageReader goes through all the files, so its claims and texts build up and a duplicate is
 * caught across files too. The first broken rule throws a BakeError with the file and line.
 */
#include "baker/text/LanguageSource.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "baker/core/Source.h"
#include "framework/text/StringExtension.h"

namespace {

constexpr std::string_view kUnnamed = "-";

std::string_view TakeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line = StringExtension::TrimStart(line.substr(word.size()));
    return word;
}

bool IsTextName(std::string_view name) {
    const auto fits = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) && std::ranges::all_of(name, fits);
}

class LanguageReader {
public:
    void ReadFile(const std::filesystem::path& path) {
        file = path;
        lineNumber = 0;
        for (const std::string& line : StringExtension::Lines(Source::Read(path).text)) {
            ++lineNumber;
            const std::string_view trimmed = StringExtension::Trim(line);
            if (!trimmed.empty() && !trimmed.starts_with('#')) ReadLine(trimmed);
        }
    }

    std::map<int, std::string> texts;

private:
    void ReadLine(std::string_view line) {
        const std::string_view number = TakeWord(line);
        const std::string_view name = TakeWord(line);
        const int id = StringExtension::ToInt(number, -1);
        // Writing the id back out refuses spellings such as 007, which would come back as 7. By
        // now line holds only the text, since TakeWord has cut off both words.
        Require(id >= 0 && std::to_string(id) == number && (name == kUnnamed || IsTextName(name)) && !line.empty(),
                "a line must read: id Name text");
        // unsigned char keeps bytes above 127 from comparing as negative, so UTF-8 text passes.
        Require(std::ranges::none_of(line, [](unsigned char character) { return character < ' '; }),
                "a text cannot hold control characters");
        Claim(fmt::format("id {}", id));
        if (name != kUnnamed) Claim(fmt::format("name {}", name));
        texts[id] = line;
    }

    void Claim(const std::string& key) {
        // emplace leaves an existing claim as it is, so first->second names the earlier place.
        const auto [first, isNew] = claims.emplace(key, fmt::format("{}:{}", file.filename().string(), lineNumber));
        Require(isNew, fmt::format("the {} is already used at {}", key, first->second));
    }

    void Require(bool holds, std::string_view rule) const {
        if (!holds) throw BakeError(file, lineNumber, rule);
    }

    std::filesystem::path file;
    int lineNumber = 0;
    // Where each id and name was first seen.
    std::map<std::string, std::string> claims;
};

}  // namespace

std::map<int, std::string> ReadLanguage(const std::filesystem::path& folder) {
    LanguageReader reader;
    for (const auto& file : FindSources(folder, ".txt")) reader.ReadFile(file);
    // A member is not moved implicitly on return, so the move saves a copy of the map.
    return std::move(reader.texts);
}
