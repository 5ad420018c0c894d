#pragma once

#include <optional>
#include <thread>

#include "engine/net/Http.h"

// Sends a request through the engine and plays the frame loop's part until it completes.
inline HttpResponse AwaitResponse(const HttpRequest& request) {
    std::optional<HttpResponse> result;
    Http::Send(request, {kUnowned, [&result](const HttpResponse& response) { result = response; }});
    while (!result) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Http::Transfer();
        Http::DeliverCompletions();
    }
    return *result;
}
