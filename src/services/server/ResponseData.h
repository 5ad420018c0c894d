#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How a request to the game server went.
struct ResponseStatus {
    // Values of `codeNet`, besides any other HTTP status.
    static constexpr int64_t kArrived = 200;
    static constexpr int64_t kUnreachable = 400;
    static constexpr int64_t kWronglySigned = 1001;
    static constexpr int64_t kUnreadable = 1003;

    int64_t codeNet = 0;
    // The server's own verdict on a request that arrived; 0 means success.
    int codeBusiness = 0;
    // The server's words, or what went wrong on the way.
    std::string message;

    bool HasArrived() const { return codeNet == kArrived; }
    bool IsAccepted() const { return HasArrived() && codeBusiness == 0; }
};

template <class T>
struct ResponseData : ResponseStatus {
    // Only an accepted request has any, and only when the payload is a T.
    std::optional<T> data;
};
