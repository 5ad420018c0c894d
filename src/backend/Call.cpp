/*
 * Builds the replies that the back end's services send, and the sorted field list that signatures
 * are computed over.
 */
#include "backend/Call.h"

#include <algorithm>

namespace {

HttpResponse ReplyOfType(std::string type, std::string body) {
    return {.status = Reply::kOk, .headers = {{"Content-Type", type + "; charset=utf-8"}}, .body = std::move(body)};
}

}  // namespace

HttpFields Call::SignedFields() const {
    HttpFields covered = fields;
    std::erase_if(covered, [](const auto& field) { return field.first == "signature"; });
    // Pairs compare by name and then by value, so fields that share a name also come out in one
    // fixed order.
    std::ranges::sort(covered);
    return covered;
}

HttpResponse Reply::Status(int status) {
    return {.status = status};
}

HttpResponse Reply::Text(std::string body) {
    return ReplyOfType("text/plain", std::move(body));
}

HttpResponse Reply::Html(std::string body) {
    return ReplyOfType("text/html", std::move(body));
}

HttpResponse Reply::Json(std::string body) {
    return ReplyOfType("application/json", std::move(body));
}
