// pipguard-backend: the local back end on its own, for several games to share.

#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "backend/BackendServer.h"
#include "engine/system/DataFolder.h"

namespace {

// The server is a local of this function, so it lives just as long as the wait below, and is
// destroyed on the way out.
void ServeUntilStopped(const std::filesystem::path& folder, int port) {
    // Blocked before the server's threads exist, so that only this one hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const BackendServer server(Settings::Get(), folder, port);
    fmt::print("Listening on {}\n", server.Address());
    // Output to a pipe or a file is buffered, so without the flush a program that waits for the
    // address would not see it.
    std::fflush(stdout);
    int received = 0;
    // Takes the blocked signal as a value, so the function returns normally and destructors run.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    int port = BackendServer::kAnyFreePort;
    std::filesystem::path folder;
    CLI::App options("Pipguard's content host, game server and analytics, on loopback only.");
    options.add_option("--port", port, "The port to listen on (default: any free one)")->check(CLI::Range(0, 65535));
    options.add_option("--data-dir", folder, "Where the accounts are kept (default: beside the player's data)");
    try {
        options.parse(argc, argv);
        ServeUntilStopped(folder.empty() ? DataFolder::Default() / "backend" : folder, port);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. This handler must stay ahead of the
        // general one, which would report it as a failure.
        return options.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pipguard-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
