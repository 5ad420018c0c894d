/*
 * Does all its work while the job list is being made, so the jobs carry finished bytes. The known
 * ids are gathered first, since the rules look them up, and the odds page is written only from
 * tables that have passed. Noted problems end the step in a single exception that lists them all,
 * before any job exists.
 */
#include "baker/tables/TableSteps.h"

#include <stdexcept>

#include <fmt/format.h>

#include "baker/art/SpriteSource.h"
#include "baker/tables/ChestOddsPage.h"
#include "baker/tables/TableRules.h"
#include "baker/tables/TableSet.h"
#include "baker/text/LanguageSource.h"
#include "engine/core/Console.h"

namespace {

TableSet::Known ReadKnownIds(const std::filesystem::path& sources) {
    TableSet::Known known;
    for (const auto& [id, text] : ReadLanguage(sources / "language/English")) known.textIds.insert(id);
    for (const SpriteSource& sprite : ReadSprites(sources / "art"))
        known.sprites.insert(sprite.atlas + '/' + sprite.name);
    return known;
}

}  // namespace

std::vector<BakeJob> TableJobs(const std::filesystem::path& sources) {
    // What the reader logs comes out below, with its file and line.
    Console::SetOutputEnabled(false);
    TableSet tables(sources / "tables", ReadKnownIds(sources));
    try {
        CheckTables(tables);
        // This has to follow CheckTables, whose reads mark files as baked. When a rule throws it
        // is skipped, as the tables not yet reached would look unread.
        tables.ReportUnreadFiles();
    } catch (const std::out_of_range&) {
        // A later rule has tripped over a row that is missing for a reason already noted.
        if (tables.Problems().empty()) throw;
    }
    if (!tables.Problems().empty()) throw std::runtime_error(fmt::format("{}", fmt::join(tables.Problems(), "\n")));

    std::vector<BakeJob> jobs;
    for (const auto& [name, bytes] : tables.Baked()) {
        jobs.push_back(FinishedJob(fmt::format("{}{}", ConfigHelper::kConfigPath, name), bytes));
    }
    const auto texts = ReadLanguage(sources / "language/English");
    jobs.push_back(FinishedJob("Web/chest-details.html", WriteChestOddsPage(tables, texts)));
    return jobs;
}
