/*
 * Checks whether the game config comes from the shipped resource, the copy in Preferences or a
 * download, all of them encrypted. Tests set the cached text or the spoiled reply before they step
 * or launch the session, because the first step already picks a source. The guard chance is the
 * marker: the sources get different numbers, so reading it back tells which one won.
 */
#include "app/crypto/AESUtil.h"
#include "app/online/OnlineConfigHelper.h"
#include "app/online/OnlineGameConfig.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "support/WireTest.h"

namespace {

class OnlineConfigTest : public WireTest {
protected:
    static constexpr const char* kPath = "/release/gameconfig.json";
    static constexpr const char* kResource = "Config/Online/gameconfig";
    static constexpr const char* kCache = "config_game";

    // The cache is later compared with a fresh call, so encrypting the same text twice must give
    // the same result. State 2 is what the first test reads back as ABTestState::B.
    static std::string WithGuardChance(int prob) {
        return AESUtil::Encrypt(R"({"ab_test":[{"name":"ab_GUIDEplan","state":2}],"pvp_config":{"guard":{"prob":)" +
                                std::to_string(prob) + "}}}");
    }
    static int GuardChance() { return OnlineGameConfig::config.value().pvp_config.guard.prob; }
};

TEST_F(OnlineConfigTest, TheCacheServesAtOnceAndADownloadReplacesIt) {
    Preferences::SetString(kCache, WithGuardChance(11));
    spoilers[kPath] = Say(WithGuardChance(22));
    // The reply with 22 is already set, yet this step serves the cached 11; the download takes
    // effect in the next one.
    session.Step();
    EXPECT_EQ(GuardChance(), 11);
    session.Step();
    EXPECT_EQ(GuardChance(), 22);
    EXPECT_EQ(Preferences::GetString(kCache), WithGuardChance(22));
    EXPECT_EQ(OnlineGameConfig::config->ab_test.GetState(ABTestType::AB_GuidePlan), ABTestState::B);
}

TEST_F(OnlineConfigTest, ABadDownloadChangesNothing) {
    spoilers[kPath] = Say(WithGuardChance(11));
    session.Launch();
    // The replies fail at different depths, from no answer at all to decrypted JSON without a
    // pvp_config. The cut to 64 characters leaves whole groups of Base64, so the damage shows only
    // after decoding.
    const Spoiler cases[] = {
        Fail(),
        Say(""),
        Say("not Base64!"),
        Say(R"({"pvp_config":{}})"),
        Say(WithGuardChance(22).substr(0, 64)),
        Say(WithGuardChance(256)),
        Say(AESUtil::Encrypt("{")),
        Say(AESUtil::Encrypt("null")),
        Say(AESUtil::Encrypt(R"({"ab_test":[]})")),
    };
    for (const Spoiler& spoil : cases) {
        spoilers[kPath] = spoil;
        // Otherwise the count below would include the requests of the launch and of earlier cases.
        requests.clear();
        OnlineGameConfig::FetchConfig();
        session.Step(5);
        EXPECT_EQ(GuardChance(), 11);
        EXPECT_EQ(Preferences::GetString(kCache), WithGuardChance(11));
        EXPECT_EQ(RequestsTo("/api/ab_test_tag").size(), 1u) << "the attempt ends once";
    }
}

TEST_F(OnlineConfigTest, NoOpponentTableIsCachedThatDoesNotParse) {
    // The reply decrypts well, so only the parse can keep it out of the cache.
    spoilers["/release/"] = Say(AESUtil::Encrypt("<html>Not found</html>"));
    session.Launch();
    for (const char* key :
         {"config_aibuysequence", "config_battlenewrival_pvp", "config_battlenewrival_pve", "config_aiplayermatch_pve",
          "config_aiplayerpveconfig_high", "config_aiplayerpveconfig_low", "config_pvp_guards", "config_pvp_sweets"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
}

TEST_F(OnlineConfigTest, ASpoiltCacheGivesWayToTheShippedCopy) {
    const std::string shipped = AESUtil::Decrypt(*Resources::Read(kResource));
    Preferences::SetString(kCache, "spoilt");
    EXPECT_EQ(OnlineConfigHelper::LoadLocalConfig(kResource, kCache), shipped);
    EXPECT_EQ(OnlineConfigHelper::LoadLocalConfig("Config/Online/missing", kCache), "");

    // An empty object decrypts and parses, yet it must not pass for a config.
    Preferences::SetString(kCache, AESUtil::Encrypt("{}"));
    session.Step();
    EXPECT_EQ(GuardChance(), OnlineGameConfig::Config::FromJson(shipped).pvp_config.guard.prob);
}

TEST_F(OnlineConfigTest, TheSwitchKeepsToTheShippedCopy) {
    Preferences::SetString(kCache, WithGuardChance(11));
    OnlineConfigHelper::SetUseLocalConfig(true);
    session.Launch();
    EXPECT_NE(GuardChance(), 11);
    EXPECT_THAT(RequestsTo(kPath), testing::IsEmpty());
    EXPECT_EQ(RequestsTo("/api/ab_test_tag").size(), 1u);
}

}  // namespace
