#pragma once

#include <string_view>

#include "engine/core/Action.h"
#include "engine/net/HttpMessage.h"

class HttpTransport;

// Web requests. Each one completes exactly once, on the main thread, and never inside the call that sends it.
namespace Http {

// A header with a control character in it fails the request instead of travelling.
void Send(const HttpRequest& request, Action<const HttpResponse&> onComplete = {});

// False only when the machine knows that it has no way to the host. A loopback host is always within reach.
bool IsReachable(std::string_view url);

// For the frame loop. Without a transport of its own the engine uses the network; requests in flight when the
// transport changes fail. Transfer also runs while the window is minimised, and the completions wait for the return.
void UseTransport(HttpTransport* transport);
void Transfer();
void DeliverCompletions();

}  // namespace Http
