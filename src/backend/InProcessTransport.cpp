/*
 * Queues requests and answers them all, in the order they were started, at the next transfer.
 */
#include "backend/InProcessTransport.h"

#include <utility>

void InProcessTransport::Start(Ticket ticket, const HttpRequest& request) {
    waiting.emplace_back(ticket, request);
}

std::vector<HttpTransport::Answer> InProcessTransport::Transfer() {
    std::vector<Answer> answers;
    // The queue is emptied before the loop, so a request started from intercept waits for the next
    // transfer.
    for (const auto& [ticket, request] : std::exchange(waiting, {})) {
        answers.push_back({ticket, isOnline ? backend.Answer(request) : HttpResponse::Failure("The network is down")});
        if (intercept) intercept(request, answers.back().response);
    }
    return answers;
}
