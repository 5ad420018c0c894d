/*
 * Escapes and reads the parts of web addresses. Both escapes share PercentEncode and differ in the
 * marks they keep, and the form functions build on them field by field. Taking an address apart is
 * left to curl's parser, through PieceOfUrl.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <ranges>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
std::string PercentEncode(std::string_view text, std::string_view keptMarks) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || keptMarks.find(c) != keptMarks.npos) {
            escaped += c;
        } else {
            fmt::format_to(std::back_inserter(escaped), "%{:02X}", c);
        }
    }
    return escaped;
}

std::string UnescapeForm(std::string text) {
    // Has to come before the unescaping, or a "+" that was sent as "%2B" would turn into a space
    // as well.
    std::ranges::replace(text, '+', ' ');
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), std::ssize(text), &size), curl_free);
    return plain ? std::string(plain.get(), size) : "";
}

std::string PieceOfUrl(std::string_view url, CURLUPart which) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* piece = nullptr;
    // Without flags curl refuses an address that has no scheme.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), which, &piece, 0) != CURLUE_OK) return "";
    // The text is copied into the result before the temporary owner frees it.
    return CurlText(piece, curl_free).get();
}

}  // namespace

std::string Url::Escape(std::string_view text) {
    return PercentEncode(text, "-._~");
}

std::string Url::EscapeForm(std::string_view text) {
    // Spaces pass through here to become "+" below. A real "+" is escaped by then: "a b+c" gives
    // "a+b%2Bc".
    std::string escaped = PercentEncode(text, "*-._ ");
    std::ranges::replace(escaped, ' ', '+');
    return escaped;
}

std::string Url::EncodeForm(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += EscapeForm(name) + '=' + EscapeForm(value);
    }
    return text;
}

HttpFields Url::DecodeForm(std::string_view text) {
    HttpFields fields;
    for (const auto field : std::views::split(text, '&')) {
        if (field.empty()) continue;
        const auto equals = std::ranges::find(field, '=');
        // Only the first "=" divides, so "a=1=2" has the value "1=2", and a field without one has
        // an empty value.
        const auto value = equals == field.end() ? equals : equals + 1;
        fields.emplace_back(UnescapeForm({field.begin(), equals}), UnescapeForm({value, field.end()}));
    }
    return fields;
}

std::string Url::Host(std::string_view url) {
    return PieceOfUrl(url, CURLUPART_HOST);
}

std::string Url::Path(std::string_view url) {
    return PieceOfUrl(url, CURLUPART_PATH);
}

std::string Url::Query(std::string_view url) {
    return PieceOfUrl(url, CURLUPART_QUERY);
}

bool Url::IsLoopback(std::string_view url) {
    const std::string host = Host(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // Curl gives an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}
