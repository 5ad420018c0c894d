// The verb `tour`. The game's modules are process-wide, so every stop is visited in a process of its own.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Faults.h"
#include "playtest/driver/Playbook.h"

namespace {

// Lies in memory that the stops' processes share with the tour's.
struct TourTally {
    int shots = 0;
    int faults = 0;
};

bool VisitStop(const TourStop& stop, const SessionOptions& options, TourTally& tally) {
    bool succeeded = true;
    try {
        GameSession session(options);
        stop.visit(session);
        session.Shot(stop.name + ".png");
        tally.shots += session.ShotCount();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", stop.name, error.what());
        succeeded = false;
    }
    tally.faults += Faults::Count();
    return succeeded && Faults::Count() == 0;
}

bool VisitStopApart(const TourStop& stop, const SessionOptions& options, TourTally& tally) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The stop ends at once, as a test's run apart does: the leak checker's tracer is not safe in the copy of a
        // process whose threads did not come along, and the stop's faults are already in the tally.
        const bool succeeded = VisitStop(stop, options, tally);
        std::fflush(nullptr);
        _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void TakeTour(VerbCall& call) {
    void* shared = mmap(nullptr, sizeof(TourTally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw PlaytestError("cannot share memory with the stops");
    TourTally& tally = *std::construct_at(static_cast<TourTally*>(shared));
    if (auto& folder = call.session.dataFolder; !folder.empty()) folder = std::filesystem::absolute(folder);
    std::filesystem::create_directories(call.Text("DIR"));
    std::filesystem::current_path(call.Text("DIR"));

    std::vector<std::string> failed;
    for (const TourStop& stop : Playbook::Get().stops) {
        if (!stop.name.starts_with(call.Text("--only"))) continue;
        if (!VisitStopApart(stop, call.session, tally)) failed.push_back(stop.name);
    }
    call.otherFaults = tally.faults;
    call.Report("shots", tally.shots);
    if (!failed.empty()) throw PlaytestError(fmt::format("these stops failed: {}", fmt::join(failed, ", ")));
    if (tally.shots == 0) throw PlaytestError("there is no such stop");
}

}  // namespace

void AddTourSubject(Playbook& book) {
    book.AddVerbs({{"tour",
                    "Takes a picture of every screen and dialog",
                    {{"DIR", "Where the pictures go"}, {"--only", "Only the stops whose names start with this", ""}},
                    TakeTour}});
}
