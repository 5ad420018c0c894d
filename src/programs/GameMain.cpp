// pipguard: the game in a window.

#include <cstdlib>
#include <random>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Version.h"
#include "app/Game.h"
#include "backend/BackendServer.h"
#include "engine/Engine.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Console.h"
#include "engine/core/Resources.h"
#include "engine/draw/Atlases.h"
#include "engine/net/Url.h"
#include "engine/system/DataFolder.h"
#include "engine/window/ErrorBox.h"
#include "engine/window/Window.h"

namespace {

void RequireResources() {
    std::vector<std::filesystem::path> files;
    for (const char* resource : {"Font/Main.otf", "SpriteAtlas", "Language", "Config", "Audio"}) {
        files.push_back(Resources::Root() / resource);
    }
    // Every page that a sprite lies on, and not only the first: a missing one would end the game at its first draw.
    const std::vector<int> pages = Atlases::Pages();
    if (pages.empty()) files.push_back(Atlases::PageFile(0));
    for (const int page : pages) files.push_back(Atlases::PageFile(page));
    for (const auto& file : files) {
        if (!exists(file)) throw std::runtime_error("the game's resources are missing: there is no " + file.string());
    }
}

// Tells the settings where the servers are. The result is the game's own back end, if it needs one.
std::unique_ptr<BackendServer> ConnectServers(const std::string& backendUrl) {
    Settings& settings = Settings::Get();
    if (!backendUrl.empty()) {
        settings.OverrideServers(backendUrl);
        return nullptr;
    }
    auto server = settings.NeedsLocalBackend()
                      ? std::make_unique<BackendServer>(settings, DataFolder::Path() / "backend")
                      : nullptr;
    settings.FillAddresses(server ? server->Address() : "");
    return server;
}

// `isRunning` turns true once the game's own screens can show what goes wrong.
void Play(const std::filesystem::path& dataFolder, const std::string& backendUrl, bool& isRunning) {
    RequireResources();
    const auto audio = MixerDevice::Open();
    Engine engine({.seed = std::random_device()(), .dataFolder = dataFolder, .audio = audio.get()});
    const auto server = ConnectServers(backendUrl);
    Window window(kProductName, Atlases::Find("KitAtlas", "app_icon"));
    if (!audio) Console::Warn("there is no audio device, so the game plays silently");

    StartGame();
    isRunning = true;
    window.Run(engine);
    engine.Quit();
}

// An address that names no host, or that cannot be read at all, would leave the game connecting for ever.
std::string CheckWebAddress(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return "must start with http:// or https://";
    return Url::Host(url).empty() ? fmt::format("{} is not a whole web address, such as http://localhost:8080", url)
                                  : "";
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataFolder;
    std::string backendUrl;
    CLI::App options("Pipguard: merge dice, hold the lane.");
    options.add_option("--data-dir", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/pipguard)");
    options.add_option("--backend", backendUrl, "The address of a back end to use instead of the game's own")
        ->check(CheckWebAddress);
    options.set_version_flag("--version", fmt::format("{} {}", kProductName, kVersion));
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pipguard: {}\n", error.what());
        return EXIT_FAILURE;
    }
    bool isRunning = false;
    try {
        Play(dataFolder.empty() ? DataFolder::Default() : dataFolder, backendUrl, isRunning);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pipguard: {}\n", error.what());
        // A player who started the game from a menu has no terminal; one who mistyped an option has, and is not
        // stopped by a box.
        ErrorBox::Show(fmt::format("{} {}", kProductName, isRunning ? "stopped" : "cannot start"), error.what());
        return EXIT_FAILURE;
    }
}
