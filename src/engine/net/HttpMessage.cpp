/*
 * Looks up header fields and builds GET and POST requests with their fields form-encoded.
 */
#include "engine/net/HttpMessage.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Url.h"

std::string FieldValue(const HttpFields& fields, std::string_view name) {
    // Taking an unsigned char keeps bytes above 127 within tolower's range.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, value] : fields) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return "";
}

HttpRequest HttpRequest::Get(std::string url, const HttpFields& query) {
    // Expects a `url` without a query, since the "?" is added regardless.
    if (!query.empty()) url += "?" + Url::EncodeForm(query);
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, const HttpFields& form) {
    return {.url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Url::EncodeForm(form)};
}
