#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "backend/Backend.h"

namespace httplib {
class Server;
}

// A back end that answers real HTTP, on threads of its own, for as long as this object lives. It listens on loopback
// only: a social id travels without proof, so anyone who could reach it could take over an account.
class BackendServer {
public:
    static constexpr int kAnyFreePort = 0;

    // Throws when the folder or the port cannot be had.
    BackendServer(const Settings& settings, const std::filesystem::path& folder, int port = kAnyFreePort);
    ~BackendServer();

    // Such as "http://127.0.0.1:41234".
    const std::string& Address() const { return address; }

private:
    void AddHandlers();

    SystemClock clock;
    Backend backend;
    std::string address;
    std::unique_ptr<httplib::Server> server;
    std::jthread listener;
};
