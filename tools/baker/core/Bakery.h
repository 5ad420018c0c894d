#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

// The heart of the baker. Each step (art, sound, ...) looks at its sources and lists jobs; the bakery runs the jobs
// whose inputs have changed since the last bake, and deletes the files that no job makes any more.

// The bytes of baked files, by their path below the output folder.
using BakedFiles = std::map<std::string, std::string>;

struct BakeJob {
    // Everything that the result depends on, the job's own code included, as a revision number.
    std::string inputs;
    // Runs on any thread, and throws BakeError on a bad source.
    std::function<BakedFiles()> make;
};

// The job of a file that is so quickly made that its step has made it already.
BakeJob FinishedJob(std::string file, std::string bytes);

// Lists a step's jobs, given the folder of all sources. It runs in every build, so it leaves slow work to the jobs.
using BakeStep = std::function<std::vector<BakeJob>(const std::filesystem::path& sources)>;

void Bake(std::span<const BakeStep> steps, const std::filesystem::path& sources, const std::filesystem::path& output);
