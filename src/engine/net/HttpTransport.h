#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/net/HttpMessage.h"

// What carries the engine's web requests: the network in a window, something repeatable in a headless run.
class HttpTransport {
public:
    using Ticket = uint64_t;

    struct Answer {
        Ticket ticket;
        HttpResponse response;
    };

    virtual ~HttpTransport() = default;

    virtual void Start(Ticket ticket, const HttpRequest& request) = 0;
    // Moves the transfers on without blocking, and hands over those that have ended.
    virtual std::vector<Answer> Transfer() = 0;
    virtual bool IsReachable(std::string_view url) const = 0;
};
