/*
 * Answers GET calls for a fixed set of paths. The time probes and three of the pages are built in
 * code for each call; the rest come from a table that pairs a path with a resource and the reply
 * builder that sets its content type. A POST or an unmatched path gives nothing, not a 404.
 */
#include "backend/ContentHost.h"

#include <fmt/core.h>

#include "backend/WebPages.h"
#include "engine/core/Resources.h"
#include "engine/net/HttpDate.h"
#include "settings/Settings.h"

namespace {

struct HostedResource {
    std::string_view path;
    std::string_view resource;
    // Text is the default, so the .json entry goes out as text/plain too.
    HttpResponse (*reply)(std::string) = Reply::Text;
};

constexpr HostedResource kHostedResources[] = {
    {"/release/gameconfig.json", "Config/Online/gameconfig"},
    {"/release/AIPlayerPVEMatch.csv", "Config/Online/AIPlayerPVEMatch"},
    {"/release/v17/AIBuySequence.csv", "Config/Online/AIBuySequence"},
    {"/release/v17/BattleNewRivalPvP.csv", "Config/Online/BattleNewRivalPvP"},
    {"/release/v17/BattleNewRivalPvE.csv", "Config/Online/BattleNewRivalPvE"},
    {"/release/v17/AIPlayerPVEConfigHigh.csv", "Config/Online/AIPlayerPVEConfigHigh"},
    {"/release/v17/AIPlayerPVEConfigLow.csv", "Config/Online/AIPlayerPVEConfigLow"},
    {"/release/v17/PVPGuards.csv", "Config/Online/PVPGuards"},
    {"/release/v17/PVPSweets.csv", "Config/Online/PVPSweets"},
    {kChestDetailsPath, "Web/chest-details.html", Reply::Html},
};

}  // namespace

std::optional<HttpResponse> ContentHost::Answer(const Call& call) {
    if (call.isPost) return std::nullopt;
    if (call.path == "/servertime.csv" || call.path == "/release/servertime.csv") {
        // The date is quoted because an HTTP date has a comma in it, which would otherwise split
        // the CSV cell.
        return Reply::Text(fmt::format("time\n\"{}\"\n", HttpDate::Format(call.time)));
    }
    if (call.path == "/") return Reply::Html(WebPages::Home());
    if (call.path == kPrivacyPolicyPath) return Reply::Html(WebPages::PrivacyPolicy());
    if (call.path == kTermsOfServicePath) return Reply::Html(WebPages::TermsOfService());
    for (const auto& [path, resource, reply] : kHostedResources) {
        if (call.path != path) continue;
        // A resource that cannot be read lets the loop run on, and the call ends as if its path
        // were unknown.
        if (auto bytes = Resources::Read(resource)) return reply(std::move(*bytes));
    }
    return std::nullopt;
}
