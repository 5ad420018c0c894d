#pragma once

#include <filesystem>
#include <mutex>

#include "backend/AnalyticsServer.h"
#include "backend/GameServer.h"
#include "engine/core/Time.h"
#include "engine/net/HttpMessage.h"
#include "engine/storage/FolderLock.h"

// The local stand-in for the three servers that the game talks to: content host, game server and analytics, all at
// one address. It only turns a request into a response; BackendServer puts it on a port, and InProcessTransport hands
// it the engine's requests directly.
class Backend {
public:
    static constexpr size_t kMaxRequestBytes = 1 << 20;

    // Keeps its accounts in `folder`; throws when that cannot be written or is in use.
    Backend(const Settings& settings, const std::filesystem::path& folder, const Clock& clock);

    // Any thread may call this. Whatever the request holds, it gets an answer.
    HttpResponse Answer(const HttpRequest& request);

private:
    HttpResponse Route(const HttpRequest& request);

    const Clock& clock;
    FolderLock folderLock;
    std::mutex mutex;
    GameServer gameServer;
    AnalyticsServer analytics;
};
