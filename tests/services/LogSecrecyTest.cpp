/*
 * Collects the console's lines at verbose level through a login and two analytics calls, then
 * checks that neither the analytics id nor the server token is among them.
 */
#include <memory>

#include "app/records/PlayerData.h"
#include "engine/core/Console.h"
#include "framework/core/Log.h"
#include "services/analytics/ZephalAnalytics.h"
#include "services/server/ServerModule.h"
#include "support/WireTest.h"

namespace {

using LogSecrecyTest = WireTest;

TEST_F(LogSecrecyTest, TheLogHoldsNothingThatLogsInToTheAccount) {
    const auto log = std::make_shared<std::string>();
    // The listener shares ownership of the text, so a line logged after the test body ends still
    // has somewhere to go.
    Console::AddListener({kUnowned, [log](Console::Severity, std::string_view line) { log->append(line) += '\n'; }});
    session.Launch();
    Log::logLevel = Log::LogLevel::Verbose;
    ServerModule::Instance().RegisterOrLogin({});
    session.Wait(1);
    ZephalAnalytics::UserLogin("", "0", 1);
    ZephalAnalytics::ABTestTag(3, "plan", "A", "A");

    // Without these two, an empty log would pass.
    EXPECT_THAT(*log, testing::HasSubstr("[LoginInfo]"));
    EXPECT_THAT(*log, testing::HasSubstr("[ABTestTag]"));
    for (const std::string& secret : {PlayerData::deviceInfo().af_id, PlayerData::serverInfo().authorization}) {
        EXPECT_THAT(*log, testing::Not(testing::HasSubstr(secret)));
    }
}

}  // namespace
