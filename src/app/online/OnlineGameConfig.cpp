/*
 * Keeps the tuning that came online in `config` and reports the player's A/B groups. FetchConfig
 * replaces `config` as a whole for each copy that parses, and runs ABTestAnalytics once the fetch
 * has ended. The report asks PlayerData for the groups, which in turn depend on `config`, so it
 * must come after the copies are applied.
 */
#include "app/online/OnlineGameConfig.h"

#include <algorithm>

#include "app/online/OnlineConfigHelper.h"
#include "app/records/PlayerData.h"
#include "app/serialize/Json.h"
#include "framework/pools/PoolHelper.h"
#include "framework/text/StringExtension.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/analytics/ZephalAnalytics.h"

namespace OnlineGameConfig {

ABTestState ABTestConfig::GetState(ABTestType type) const {
    const auto found = std::ranges::find_if(schemes, [type](const Scheme& scheme) {
        return StringExtension::EqualsIgnoreCase(scheme.name, EnumName(type));
    });
    // Random means that nothing is imposed, and ABTestInfo then uses its own group.
    return found == schemes.end() ? ABTestState::Random : found->state;
}

Config Config::FromJson(std::string_view text) {
    const Json document = Json::Parse(text);
    Config result{.pvp_config = document["pvp_config"].As<PVPConfig>()};
    // A null `ab_test` leaves no schemes, so GetState gives Random for every test.
    if (const Json tests = document["ab_test"]; !tests.IsNull())
        result.ab_test.schemes = tests.As<std::vector<Scheme>>();
    return result;
}

void FetchConfig() {
    OnlineConfigHelper::FetchConfig<Config>(
        "Config/Online/gameconfig", "config_game", OnlineConfigHelper::S3Url() + "gameconfig.json",
        [](const Config& fetched) { config = fetched; }, ABTestAnalytics);
}

void ABTestAnalytics() {
    auto& groups = PoolHelper::PopSimple<AnalyticsUtil::Parameters>();
    for (const ABTestType type : EnumValues<ABTestType>()) {
        const std::string test_name = EnumName(type);
        const std::string test_group = EnumName(PlayerData::abTestInfo().GetABTestState(type));
        groups.Add(test_name, test_group);
        ZephalAnalytics::ABTestTag(ToInt(type), test_name, test_group, test_group);
    }
    AnalyticsUtil::Log("AB_Test", groups);
}

}  // namespace OnlineGameConfig
