/*
 * Runs the bake steps and redoes only those jobs whose inputs or files have changed. Bake compares
 * the fingerprint of each job with the ledger of the last run, makes the due jobs in parallel,
 * removes files that no job claims any more and writes the new ones. The ledger is saved last and
 * so describes a finished bake.
 */
#include "baker/core/Bakery.h"

#include <algorithm>
#include <iomanip>
#include <set>
#include <sstream>

#include "baker/core/Cache.h"
#include "baker/core/Parallel.h"
#include "engine/core/Files.h"

namespace {

constexpr const char* kLedgerName = ".baked";

// The files that each job made, by the fingerprint of its inputs.
using Ledger = std::map<std::string, std::vector<std::string>>;

Ledger ReadLedger(const std::filesystem::path& output) {
    Ledger ledger;
    // A missing ledger reads as empty, which makes every job due.
    std::istringstream lines(Files::Read(output / kLedgerName).value_or(""));
    for (std::string job, file; lines >> job >> std::quoted(file);) ledger[job].push_back(file);
    return ledger;
}

void WriteLedger(const std::filesystem::path& output, const Ledger& ledger) {
    std::ostringstream lines;
    for (const auto& [job, files] : ledger) {
        for (const auto& file : files) lines << job << ' ' << std::quoted(file) << '\n';
    }
    Files::Write(output / kLedgerName, lines.str());
}

void RemoveStaleFiles(const std::filesystem::path& output, const Ledger& before, const Ledger& after) {
    std::set<std::string> wanted;
    for (const auto& [job, files] : after) {
        for (const auto& file : files) {
            // Checked before anything is deleted, so a clash between two jobs leaves the output
            // untouched.
            if (!wanted.insert(file).second) throw std::runtime_error(file + " is baked from two sources");
        }
    }
    for (const auto& [job, files] : before) {
        for (const auto& file : files) {
            if (!wanted.contains(file)) std::filesystem::remove(output / file);
        }
    }
}

std::vector<BakeJob> ListJobs(std::span<const BakeStep> steps, const std::filesystem::path& sources) {
    std::vector<BakeJob> jobs;
    for (const BakeStep& step : steps) std::ranges::move(step(sources), std::back_inserter(jobs));
    return jobs;
}

}  // namespace

// Wraps bytes that are already made. They serve as the inputs too, so the job is due again exactly
// when the name or content changes.
BakeJob FinishedJob(std::string file, std::string bytes) {
    return {file + '\n' + bytes, [file, bytes] { return BakedFiles{{file, bytes}}; }};
}

void Bake(std::span<const BakeStep> steps, const std::filesystem::path& sources, const std::filesystem::path& output) {
    const Ledger before = ReadLedger(output);
    const auto isPresent = [&](const std::string& file) { return std::filesystem::exists(output / file); };

    Ledger after;
    std::vector<BakeJob> due;
    for (BakeJob& job : ListJobs(steps, sources)) {
        const auto done = before.find(Fingerprint(job.inputs));
        // Matching inputs are not enough: if one of the job's files has been deleted, the job runs
        // again.
        if (done != before.end() && std::ranges::all_of(done->second, isPresent)) {
            after.insert(*done);
        } else {
            due.push_back(std::move(job));
        }
    }
    // With nothing due the ledgers can still differ, when a source has gone and its old files must
    // be removed.
    if (due.empty() && after == before) return;

    // Nothing is written until every job has succeeded, so a failed bake leaves the last good one whole.
    std::vector<BakedFiles> results(due.size());
    // Each thread fills its own slot, so the results need no lock and keep the order of the jobs.
    ForEachInParallel(due.size(), [&](size_t i) { results[i] = due[i].make(); });
    for (size_t i = 0; i < due.size(); ++i) {
        auto& files = after[Fingerprint(due[i].inputs)];
        for (const auto& [file, bytes] : results[i]) files.push_back(file);
    }
    RemoveStaleFiles(output, before, after);
    // If writing is interrupted from here on, the next bake finds no ledger and makes everything
    // again instead of trusting half-written files.
    std::filesystem::remove(output / kLedgerName);
    for (const BakedFiles& result : results) {
        for (const auto& [file, bytes] : result) Files::Write(output / file, bytes);
    }
    WriteLedger(output, after);
}
