/*
 * Starts a program directly from a list of words, waits for it, and returns whether it succeeded
 * along with what it printed. The output passes through a file in a temporary folder, so the child
 * cannot stall on a full pipe.
 */
#include "baker/sound/Command.h"

#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

// Splits at whitespace and gives quotes no meaning, so a path that may hold spaces must be pushed
// onto `words` whole.
Command& Command::Add(const std::string& text) {
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return *this;
}

Command::Result Command::Run() const {
    std::vector<char*> arguments;
    arguments.reserve(words.size());
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const TemporaryFolder folder;
    const auto log = folder.Path() / "printed";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Must follow the opening of stdout. Sharing its descriptor gives both streams one file
    // position, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " + words[0]);

    // Stays -1, and so counts as a failure, if waitpid cannot report on the child.
    int status = -1;
    waitpid(child, &status, 0);
    return {status == 0, Files::Read(log).value_or("")};
}
