/*
 * Starts a program, sends its two output streams to files in a temporary folder, waits for its end
 * and reads the files back.
 */
#include "engine/system/Process.h"

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

std::optional<Process::Outcome> Process::Run(std::vector<std::string> arguments) {
    // Files and not pipes, so that a talkative program never waits for its reader.
    const TemporaryFolder folder;
    const auto outputFile = folder.Path() / "output";
    const auto errorFile = folder.Path() / "error";
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR);

    std::vector<char*> argv;
    argv.reserve(arguments.size());
    // The pointers lead into `arguments`, whose strings must stay unchanged until the spawn;
    // posix_spawnp needs the closing null.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, arguments.at(0).c_str(), &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (spawnError != 0) return std::nullopt;

    int status = 0;
    // A signal to this process can interrupt the wait, which then starts again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    constexpr int kKilled = 128;
    // Signal 9 gives 128 + 9 = 137. The files are read after the wait, when they are whole, and
    // before `folder` goes out of scope.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : kKilled + WTERMSIG(status),
                   Files::Read(outputFile).value_or(""), Files::Read(errorFile).value_or("")};
}
