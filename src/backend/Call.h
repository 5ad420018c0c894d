#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/net/HttpMessage.h"

// A request, taken apart for the back end's three services.
struct Call {
    // Every field but the signature, ordered by name: what a signature covers.
    HttpFields SignedFields() const;

    std::string path;
    bool isPost = false;
    // The form of a POST, or the query of a GET.
    HttpFields fields;
    std::string token;
    WallTime time;
};

// Turns a call down. The player may be shown the reason.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Reply {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kServerError = 500;

HttpResponse Status(int status);
HttpResponse Text(std::string body);
HttpResponse Html(std::string body);
HttpResponse Json(std::string body);

}  // namespace Reply
