/*
 * Pairs requests with their completions by ticket. Send files the completion under a new ticket
 * and starts the transfer; Transfer collects the answers, and Arrive moves each matched pair from
 * `inFlight` to `arrived`; DeliverCompletions then runs them. Failures found here take the same
 * path, so a completion does not run inside Send.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/net/CurlTransport.h"

namespace {

constexpr int kFirstErrorStatus = 400;

struct HttpTraffic {
    using Completion = Action<const HttpResponse&>;

    // Not owned. Null selects the curl transport.
    HttpTransport* transport = nullptr;
    HttpTransport::Ticket lastTicket = 0;
    std::map<HttpTransport::Ticket, Completion> inFlight;
    std::vector<std::pair<Completion, HttpResponse>> arrived;

    HttpTransport& Transport() const { return transport ? *transport : Lasting<CurlTransport>(); }

    void Arrive(HttpTransport::Ticket ticket, HttpResponse response) {
        const auto request = inFlight.extract(ticket);
        // An answer to a ticket no longer in flight is dropped, so no request completes twice.
        if (!request) return;
        if (response.status >= kFirstErrorStatus) response.error = fmt::format("HTTP status {}", response.status);
        arrived.emplace_back(std::move(request.mapped()), std::move(response));
    }
};

// A line break inside a header would end it early and begin another. Tabs are refused too.
bool HasControlCharacter(const HttpFields& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return std::ranges::any_of(header.first + header.second, [](unsigned char c) { return std::iscntrl(c); });
    });
}

}  // namespace

void Http::Send(const HttpRequest& request, Action<const HttpResponse&> onComplete) {
    auto& traffic = Lasting<HttpTraffic>();
    const auto ticket = ++traffic.lastTicket;
    traffic.inFlight.emplace(ticket, std::move(onComplete));
    if (HasControlCharacter(request.headers)) {
        traffic.Arrive(ticket, HttpResponse::Failure("A header holds a control character"));
    } else {
        traffic.Transport().Start(ticket, request);
    }
}

bool Http::IsReachable(std::string_view url) {
    return Lasting<HttpTraffic>().Transport().IsReachable(url);
}

void Http::UseTransport(HttpTransport* transport) {
    auto& traffic = Lasting<HttpTraffic>();
    // Arrive takes the entry out of the map, which is what ends this loop.
    while (!traffic.inFlight.empty()) {
        traffic.Arrive(traffic.inFlight.begin()->first, HttpResponse::Failure("The request was abandoned"));
    }
    traffic.transport = transport;
}

void Http::Transfer() {
    auto& traffic = Lasting<HttpTraffic>();
    if (traffic.inFlight.empty()) return;
    for (auto& [ticket, response] : traffic.Transport().Transfer()) traffic.Arrive(ticket, std::move(response));
}

void Http::DeliverCompletions() {
    // The queue is emptied first, so a completion may send a request that fails at once: its
    // arrival waits for the next call.
    for (const auto& arrival : std::exchange(Lasting<HttpTraffic>().arrived, {})) {
        Faults::Guard("a web request's completion", [&] { arrival.first(arrival.second); });
    }
}
