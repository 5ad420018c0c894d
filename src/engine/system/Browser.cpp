#include "engine/system/Browser.h"

#include <algorithm>
#include <array>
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

void OpenOnDesktop(std::string_view url) {
    std::string program = "xdg-open";
    std::string address(url);
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Console::Error(fmt::format("[Browser] cannot start {}: {}", program, std::strerror(error)));
        return;
    }
    // The program may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

struct UrlOpener {
    Action<std::string_view> open = OpenOnDesktop;
};

}  // namespace

void Browser::Open(std::string_view url) {
    if (std::ranges::none_of(kOpenableSchemes, [url](const char* scheme) { return url.starts_with(scheme); })) {
        Console::Error("[Browser] refused an address that is neither a web page nor an e-mail");
        return;
    }
    Lasting<UrlOpener>().open(url);
}

void Browser::UseOpener(Action<std::string_view> opener) {
    Lasting<UrlOpener>().open = std::move(opener);
}
