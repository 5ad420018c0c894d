/*
 * Turns source texts into bake jobs, each pairing a resource path with its final content. Reading,
 * checking and encrypting happen while the job list is built, so a malformed JSON source throws at
 * that point. The job builders share no mutable state and don't depend on each other's order.
 */
#include "baker/text/TextSteps.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/crypto/AESUtil.h"
#include "app/language/MultiLanguageUtil.h"
#include "baker/core/Source.h"
#include "baker/tables/OnlineTable.h"
#include "baker/text/LanguageSource.h"
#include "framework/text/StringExtension.h"

namespace {

constexpr std::string_view kTextFolder = "Config/Text/";
constexpr std::string_view kOnlineFolder = "Config/Online/";
// The game splits this list at carriage returns, and the other texts at line feeds.
constexpr std::string_view kBadWordList = "badword";

// The stem drops folder and extension, so text/badword.txt becomes Config/Text/badword. Sources
// that differ only in extension would get the same path.
std::string ResourcePath(std::string_view folder, const std::filesystem::path& source) {
    return fmt::format("{}{}", folder, source.stem().string());
}

void CheckJson(const Source& source) {
    try {
        // Parsed for the syntax check alone; the result is dropped, so formatting and key order
        // stay as written.
        std::ignore = nlohmann::json::parse(source.text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, so an error at the first byte gives offset 0.
        throw BakeError(source.path, source.LineAt(error.byte - 1), error.what());
    }
}

BakeJob EncryptedJob(std::string_view folder, const std::filesystem::path& file) {
    Source source = Source::Read(file);
    if (file.extension() == ".json") CheckJson(source);
    // Must come before encryption, which needs the rewritten text.
    if (file.extension() == ".csv") source.text = OnlineTable::WithDiceAsNumbers(source.text);
    return FinishedJob(ResourcePath(folder, file), AESUtil::Encrypt(source.text));
}

// Without the final line break, which the game would take for one more, empty, entry.
BakeJob PlainTextJob(const std::filesystem::path& file) {
    const auto lines = StringExtension::Lines(StringExtension::Trim(Source::Read(file).text));
    // The line end goes between entries only: three lines get two breaks.
    const std::string_view lineEnd = file.stem() == kBadWordList ? "\r\n" : "\n";
    return FinishedJob(ResourcePath(kTextFolder, file), fmt::format("{}", fmt::join(lines, lineEnd)));
}

}  // namespace

std::vector<BakeJob> LanguageJobs(const std::filesystem::path& sources) {
    using namespace MultiLanguageUtil;
    std::string records;
    // The map yields ids in ascending order, whichever file held them. The last record also closes
    // with kRecordEnd.
    for (const auto& [id, text] : ReadLanguage(sources / "language/English")) {
        records += fmt::format("{}{}{}{}", id, kFieldSeparator, text, kRecordEnd);
    }
    return {FinishedJob(fmt::format("{}English", kLanguagePath), std::move(records))};
}

std::vector<BakeJob> TextJobs(const std::filesystem::path& sources) {
    std::vector<BakeJob> jobs;
    for (const auto& file : FindSources(sources / "text", ".txt")) jobs.push_back(PlainTextJob(file));
    for (const auto& file : FindSources(sources / "text", ".json")) jobs.push_back(EncryptedJob(kTextFolder, file));
    return jobs;
}

std::vector<BakeJob> OnlineJobs(const std::filesystem::path& sources) {
    std::vector<BakeJob> jobs;
    for (const char* extension : {".json", ".csv"}) {
        for (const auto& file : FindSources(sources / "online", extension)) {
            jobs.push_back(EncryptedJob(kOnlineFolder, file));
        }
    }
    return jobs;
}

std::vector<BakeJob> ScreenJobs(const std::filesystem::path& sources) {
    // Passed on exactly as read, unencrypted.
    return {FinishedJob("ScreenSetting", Source::Read(sources / "ScreenSetting.txt").text)};
}
