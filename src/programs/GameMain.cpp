// pipguard: the game in a window.

#include <cstdlib>
#include <random>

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
#include "engine/system/DataFolder.h"
#include "engine/window/Window.h"

namespace {

void RequireResources() {
    for (const char* resource : {"Font/Main.otf", "SpriteAtlas/page0.png", "Language", "Config", "Audio"}) {
        const auto file = Resources::Root() / resource;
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

void Play(const std::filesystem::path& dataFolder, const std::string& backendUrl) {
    RequireResources();
    const auto audio = MixerDevice::Open();
    Engine engine({.seed = std::random_device()(), .dataFolder = dataFolder, .audio = audio.get()});
    const auto server = ConnectServers(backendUrl);
    Window window(kProductName, Atlases::Find("KitAtlas", "app_icon"));
    if (!audio) Console::Warn("there is no audio device, so the game plays silently");

    StartGame();
    window.Run(engine);
    engine.Quit();
}

std::string CheckWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must start with http:// or https://";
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
        Play(dataFolder.empty() ? DataFolder::Default() : dataFolder, backendUrl);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pipguard: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
