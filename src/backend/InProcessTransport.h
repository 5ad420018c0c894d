#pragma once

#include <functional>

#include "backend/Backend.h"
#include "engine/net/HttpTransport.h"

// Hands the engine's web requests straight to a back end, whatever host they name. The bytes are those of the real
// thing, but there is no socket or thread, and every answer comes at the next transfer, so a headless run repeats.
class InProcessTransport : public HttpTransport {
public:
    // An address for Settings::OverrideServers.
    static constexpr std::string_view kUrl = "http://backend.invalid";

    InProcessTransport(const Settings& settings, const std::filesystem::path& folder, const Clock& clock)
        : backend(settings, folder, clock) {}

    void Start(Ticket ticket, const HttpRequest& request) override;
    std::vector<Answer> Transfer() override;
    bool IsReachable(std::string_view) const override { return isOnline; }

    // While this is off, nothing is reachable and every request fails.
    bool isOnline = true;
    // Sees every exchange, and may spoil the response on its way back.
    std::function<void(const HttpRequest&, HttpResponse&)> intercept;

private:
    Backend backend;
    std::vector<std::pair<Ticket, HttpRequest>> waiting;
};
