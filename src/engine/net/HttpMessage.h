#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names and values in the order they travel in: the headers of a message, a form or a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The value of the first field called `name`, in any case; empty when there is none.
std::string FieldValue(const HttpFields& fields, std::string_view name);

struct HttpRequest {
    // `query` is escaped and appended to the address.
    static HttpRequest Get(std::string url, const HttpFields& query = {});
    static HttpRequest Post(std::string url, const HttpFields& form);

    std::string url;
    HttpFields headers;
    // The encoded form of a POST; a GET has none.
    std::optional<std::string> body;
    // In real time, for the whole exchange. Without a positive value there is no limit.
    float timeoutSeconds = 0;
};

struct HttpResponse {
    // A transfer that brought no answer.
    static HttpResponse Failure(std::string error) { return {.error = std::move(error)}; }

    bool IsError() const { return !error.empty(); }

    // 0 when no answer came.
    int status = 0;
    HttpFields headers;
    std::string body;
    // Says what went wrong when the transfer failed or the status is 400 or above.
    std::string error;
};
