#include "engine/system/Browser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <cstring>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Console.h"
#include "engine/core/Lasting.h"

namespace {

// Anything else could name a local file, or pass for an option of the opening program.
constexpr std::array kOpenableSchemes{"http://", "https://", "mailto:"};

// Long enough for the opening program to find that there is no browser; a browser it runs keeps it waiting longer.
constexpr auto kVerdictTime = std::chrono::seconds(3);
constexpr auto kVerdictPoll = std::chrono::milliseconds(50);

std::shared_future<bool> Answer(bool isShown) {
    std::promise<bool> answer;
    answer.set_value(isShown);
    return answer.get_future().share();
}

std::shared_future<bool> OpenOnDesktop(std::string_view url) {
    std::string program = "xdg-open";
    std::string address(url);
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Console::Error(fmt::format("[Browser] cannot start {}: {}", program, std::strerror(error)));
        return Answer(false);
    }
    auto verdict = std::make_shared<std::promise<bool>>();
    std::thread([child, verdict] {
        for (auto waited = std::chrono::milliseconds(0); waited < kVerdictTime; waited += kVerdictPoll) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                verdict->set_value(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                return;
            }
            std::this_thread::sleep_for(kVerdictPoll);
        }
        verdict->set_value(true);
        // The program may last as long as the browser does.
        waitpid(child, nullptr, 0);
    }).detach();
    return verdict->get_future().share();
}

struct UrlOpener {
    // A stand-in whose owner has gone opens nothing, rather than handing the page to the desktop.
    bool isDesktop = true;
    Action<std::string_view> open;
};

}  // namespace

std::shared_future<bool> Browser::Open(std::string_view url) {
    if (std::ranges::none_of(kOpenableSchemes, [url](const char* scheme) { return url.starts_with(scheme); })) {
        Console::Error("[Browser] refused an address that is neither a web page nor an e-mail");
        return Answer(false);
    }
    const UrlOpener& opener = Lasting<UrlOpener>();
    if (opener.isDesktop) return OpenOnDesktop(url);
    opener.open(url);
    return Answer(true);
}

void Browser::UseOpener(Action<std::string_view> opener) {
    Lasting<UrlOpener>() = {.isDesktop = !opener, .open = std::move(opener)};
}
