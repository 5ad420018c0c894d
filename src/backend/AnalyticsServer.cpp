/*
 * Answers the analytics calls from a small table of paths, each with the fields it requires and a
 * function that makes its data. A call must be a POST to a listed path, then pass the signature
 * check, then have its fields filled; the first test that fails decides the reply. Nothing changes
 * between calls.
 */
#include "backend/AnalyticsServer.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/net/Url.h"

namespace {

HttpResponse AnalyticsReply(bool isSuccess, std::string_view info, const nlohmann::ordered_json& data = nullptr) {
    // A refusal also goes out as ordinary JSON, with status 0 and null data; the info text gives
    // the reason.
    return Reply::Json(nlohmann::ordered_json{{"info", info}, {"status", isSuccess ? 1 : 0}, {"data", data}}.dump());
}

// An impression is worth the dollars it claims under "revenue", or else nothing.
nlohmann::ordered_json AdWorth(const Call& call) {
    // Parsing without exceptions turns malformed text into a discarded value, in which find meets
    // no "revenue", so the worth is 0.
    const auto impression = nlohmann::ordered_json::parse(FieldValue(call.fields, "impression_data"), nullptr, false);
    const auto revenue = impression.find("revenue");
    const double worth = revenue != impression.end() && revenue->is_number() ? revenue->get<double>() : 0;
    return {{"worth", fmt::format("{:.6f}", worth)}};
}

// A loopback address lies in no country, and this is the code for that.
nlohmann::ordered_json Country(const Call&) {
    return {{"country", "ZZ"}};
}

}  // namespace

AnalyticsServer::AnalyticsServer(const Settings& settings)
    : keys(settings.analytics), encryptedStartUpConfig(settings.EncryptedStartUpConfig()) {}

std::optional<HttpResponse> AnalyticsServer::Answer(const Call& call) const {
    struct Operation {
        std::string_view path;
        std::vector<std::string_view> requiredFields;
        // The default serves operations that only need an acknowledgement, such as the login.
        std::function<nlohmann::ordered_json(const Call&)> data = [](const Call&) { return nullptr; };
    };
    const Operation operations[] = {
        {"/api/init_conf", {}, [this](const Call&) { return encryptedStartUpConfig; }},
        {"/api/login", {"af_id", "version"}},
        {"/api/ad_worth", {"type"}, AdWorth},
        {"/api/ab_test_tag", {"test_no", "test_name", "test_group"}},
        {"/api/country", {"af_id"}, Country},
    };
    const auto operation = std::ranges::find(operations, call.path, &Operation::path);
    // Returning nothing, rather than an error, lets the caller offer the request to another
    // service.
    if (!call.isPost || operation == std::end(operations)) return std::nullopt;

    if (!IsSigned(call)) return AnalyticsReply(false, "wrong signature");
    for (const std::string_view name : operation->requiredFields) {
        if (FieldValue(call.fields, name).empty()) return AnalyticsReply(false, fmt::format("{} is missing", name));
    }
    return AnalyticsReply(true, "ok", operation->data(call));
}

bool AnalyticsServer::IsSigned(const Call& call) const {
    HttpFields fields = call.SignedFields();
    // Moves app_key behind the other fields and keeps their order, since the digest depends on the
    // order of the text.
    std::ranges::stable_partition(fields, [](const auto& field) { return field.first != "app_key"; });
    std::string text = Url::EncodeForm(fields) + keys.signingSecret;
    // The secret is lowered along with the form. The unsigned char matters because tolower is
    // undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return Digest::Matches(FieldValue(call.fields, "signature"), Hex::Upper(Digest::Md5(text))) &&
           Digest::Matches(FieldValue(call.fields, "app_key"), keys.appKey);
}
