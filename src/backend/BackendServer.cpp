#include "backend/BackendServer.h"

// The library's classes differ with these, so they must be the ones that Debian built it with.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

namespace {

constexpr const char* kLoopbackHost = "127.0.0.1";
// Stopping waits for open connections, so a silent one is dropped soon.
constexpr time_t kSilenceSeconds = 1;

HttpRequest ToEngineRequest(const httplib::Request& request, std::optional<std::string> body) {
    return {.url = fmt::format("http://{}{}", kLoopbackHost, request.target),
            .headers = {request.headers.begin(), request.headers.end()},
            .body = std::move(body)};
}

void SendBack(HttpResponse answer, httplib::Response& response) {
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    response.body = std::move(answer.body);
}

// The library's own choice would let a second back end share the port.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

BackendServer::BackendServer(const Settings& settings, const std::filesystem::path& folder, int port)
    : backend(settings, folder, clock), server(std::make_unique<httplib::Server>()) {
    // The game opens a dozen connections at once as it starts, and the library's short queue of waiting ones would
    // drop most of them, each to be tried again only a second later. The socket is caught as it is made, so that the
    // queue can be lengthened once it listens.
    int listening = -1;
    server->set_socket_options([&listening](socket_t socket) {
        AllowQuickRestart(socket);
        listening = socket;
    });
    server->set_tcp_nodelay(true).set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(kSilenceSeconds).set_read_timeout(kSilenceSeconds);
    server->set_payload_max_length(Backend::kMaxRequestBytes);
    AddHandlers();

    if (port == kAnyFreePort) {
        port = server->bind_to_any_port(kLoopbackHost);
        if (port <= 0) throw std::runtime_error("the back end finds no free port");
    } else if (!server->bind_to_port(kLoopbackHost, port)) {
        throw std::runtime_error(fmt::format("the back end cannot listen on port {}", port));
    }
    server->set_socket_options(AllowQuickRestart);
    // Listening again on a listening socket only sets the length of its queue.
    if (::listen(listening, SOMAXCONN) != 0) throw std::runtime_error("the back end cannot queue connections");
    address = fmt::format("http://{}:{}", kLoopbackHost, port);

    listener = std::jthread([this] { server->listen_after_bind(); });
    // A server that is not running yet would ignore the order to stop.
    while (!server->is_running()) std::this_thread::yield();
}

BackendServer::~BackendServer() {
    server->stop();
}

void BackendServer::AddHandlers() {
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        SendBack(backend.Answer(ToEngineRequest(request, std::nullopt)), response);
    });
    // The body is read here because the library refuses a form of more than 8 KB, and a cloud save is larger.
    server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&body](const char* bytes, size_t count) {
                return body.append(bytes, count).size() <= Backend::kMaxRequestBytes;
            };
            if (request.is_multipart_form_data()) {
                response.status = Reply::kBadRequest;
            } else if (read(append)) {
                SendBack(backend.Answer(ToEngineRequest(request, std::move(body))), response);
            }
        });
}
