/*
 * Checks what the client sends to the game server and the analytics service, and how it takes
 * their replies, with ReferenceTools working out the expected hashes and ciphertexts. Some tests
 * read the recorded requests; others plant a reply in spoilers before they set off the call. The
 * later ones cover replies that fail or are refused: the stored configuration steps in, a rename
 * reports false, and a lost token ends the run.
 */
#include <fmt/core.h>

#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "battle/fighters/PVPFighterData.h"
#include "engine/storage/Preferences.h"
#include "framework/text/StringExtension.h"
#include "services/analytics/ZephalAnalytics.h"
#include "services/server/KorvaneWebRequestUtil.h"
#include "services/server/ServerEnvelope.h"
#include "services/server/ServerModule.h"
#include "support/ReferenceTools.h"
#include "support/WireTest.h"

namespace {

using testing::ElementsAre;

class ServerClientTest : public WireTest {
protected:
    static constexpr const char* kRename = "/api/v1/user/nickname";

    // Looks at the first request to the path, even if more followed. It throws if none was sent or
    // if it had no body, which fails the test.
    HttpFields FormOf(std::string_view path) const { return Url::DecodeForm(RequestsTo(path).at(0).body.value()); }
    // The hash covers the text, then the salt, then the user id in decimal. Before a login has
    // been answered that id is 0.
    std::string Sign(const std::string& text, int64_t userId) const {
        return ReferenceTools::Md5(text + settings.gameServer.signingSalt + std::to_string(userId));
    }
    // Checks the request's signature on the way.
    std::string PayloadOf(std::string_view path, int64_t userId) const {
        // The signature is made over the encrypted data as sent, so it is checked before anything
        // is decrypted.
        const HttpFields form = FormOf(path);
        const std::string data = FieldValue(form, "data");
        EXPECT_EQ(FieldValue(form, "signature"),
                  Sign(fmt::format("data={}&timestamp={}", data, FieldValue(form, "timestamp")), userId));
        return ReferenceTools::Decrypt(settings.gameServer.key, settings.gameServer.iv, data);
    }
};

TEST_F(ServerClientTest, RequestsAreEncryptedAndSignedAsTheReferenceToolsDoIt) {
    session.Launch();
    EXPECT_EQ(FieldValue(FormOf("/api/v2/user/login"), "timestamp"), "1799236800");
    EXPECT_THAT(
        PayloadOf("/api/v2/user/login", 0),
        testing::MatchesRegex(R"(\{"bundle_id":"[a-z.]+","bundle_version":[0-9]+,"d_idfa":"[^"]*",)"
                              R"("appsflyer_id":"[^"]+","nickname":"[^"]+","facebook_id":"","platform_type":1\})"));

    PVPFighterData rival;
    // Beyond the range of 32 bits, so an id cut short on the way would show in the payload.
    rival.config_id = 5'000'000'000;
    // Neither 1.2f nor the 0.7f below is exact in binary. The payload must show them as 1.2 and
    // 0.7, not with the extra digits of a float widened to double.
    rival.crt = 1.2f;
    rival.grailNum = 300;
    rival.intelLevel = {.Misstake = 15, .Operate = 0.7f};
    // Given out of order on purpose. The payload lists them in ascending order with each level
    // kept beside its die: dice 0, 3, 4, 7, 12 with levels 1, 1, 2, 3, 5.
    rival.SetItems(
        {{2, 1, DiceEnum(4)}, {1, 1, DiceEnum(0)}, {5, 1, DiceEnum(12)}, {3, 1, DiceEnum(7)}, {1, 1, DiceEnum(3)}});
    ServerModule::Instance().EventPVPAResult(rival, -20, rival, 30);
    session.Step();
    const ServerInfo& account = PlayerData::serverInfo();
    EXPECT_EQ(PayloadOf("/api/v1/pvpa/event/result", account.userId),
              R"({"config_id":5000000000,"config_num_change":-20,"config_crt":1.2,"config_grail_num":300,)"
              R"("config_mistake_rate":15,"config_operate_time":0.7,"config_dices":"0|3|4|7|12",)"
              R"("config_dice_lvs":"1|1|2|3|5","player_num_change":30,"player_crt":1.2,"player_grail_num":300,)"
              R"("player_dices":"0|3|4|7|12","player_dice_lvs":"1|1|2|3|5"})");
    EXPECT_EQ(FieldValue(requests.back().headers, "Authorization"), account.authorization);

    PlayerData::userInfo().Grail = 1200;
    ServerModule::Instance().GetConfigList();
    // Asked again before the first request was answered, this one adds no request of its own.
    ServerModule::Instance().GetConfigList();
    session.Step();
    ASSERT_EQ(RequestsTo("/api/v1/pvpa/config").size(), 1u);
    const std::string fields = "num=1200&timestamp=1799236800";
    EXPECT_EQ(Url::Query(requests.back().url), fields + "&signature=" + Sign(fields, account.userId));
    EXPECT_EQ(PlayerData::playerDataConfig().data.value().items.at(0).dices, "0|3|4|7|12");
    // Keys are sorted at both depths, and the inner object is written out as the value of x,
    // without brackets or escapes.
    EXPECT_EQ(ServerEnvelope::DicToString({{"y", 3}, {"x", Json::Object({{"b", 2}, {"a", 1}})}}), "x=a=1&b=2&y=3");
}

TEST_F(ServerClientTest, AReplySealedByTheReferenceToolsIsRead) {
    const std::string endata = ReferenceTools::Encrypt(settings.gameServer.key, settings.gameServer.iv,
                                                       R"({"user_id":42,"authorization":"42.x","progress":null})");
    // The reply's fields are signed in alphabetical order, with user id 0, because the client
    // learns its id only from this very reply.
    const std::string signature = Sign(fmt::format("code=0&endata={}&message=fine&timestamp=17", endata), 0);
    spoilers["/api/v2/user/login"] = Say(fmt::format(
        R"({{"code":0,"message":"fine","timestamp":17,"endata":"{}","signature":"{}"}})", endata, signature));
    session.Launch();
    EXPECT_EQ(PlayerData::serverInfo().userId, 42);
}

TEST_F(ServerClientTest, AnalyticsFormsAreSignedAsTheReferenceToolsDoIt) {
    ZephalAnalytics::ADWorth("n", "s", 2, R"({"A b":1})");
    session.Step();
    const HttpFields form = FormOf("/api/ad_worth");
    // The impression data is signed in its escaped form, with lower-case hex and a plus for the
    // space. The app key and the secret follow the sorted fields, and the finished hash is in
    // upper case.
    const std::string text = fmt::format(
        "af_id={}&bundle_id={}&impression_data=%7b%22a+b%22%3a1%7d&nonce={}&timestamp=1799236800&type=2"
        "&app_key={}{}",
        ZephalAnalytics::AfId(), settings.bundleId, FieldValue(form, "nonce"), settings.analytics.appKey,
        settings.analytics.signingSecret);
    EXPECT_EQ(FieldValue(form, "signature"), StringExtension::ToUpper(ReferenceTools::Md5(text)));
}

TEST_F(ServerClientTest, TheStartUpConfigurationFallsBackOnTheLastOneReceived) {
    const std::string iv = ReferenceTools::Md5(settings.bundleId + settings.analytics.ivSalt).substr(0, 16);
    const std::string data = ReferenceTools::Encrypt(settings.analytics.appKey, iv, R"({"mopub":{"reward":"remote"}})");
    spoilers["/api/init_conf"] = Say(fmt::format(R"({{"status":1,"data":"{}"}})", data));
    session.Launch();

    // Four ways to fail: no answer, a body that is not JSON, a status other than 1, and data that
    // does not decrypt to a configuration. Each must hand over the stored configuration exactly
    // once and leave the stored text as it was.
    for (const Spoiler& spoil : {Fail(), Say("]"), Say(R"({"status":0})"), Say(R"({"status":1,"data":"AAAA"})")}) {
        spoilers["/api/init_conf"] = spoil;
        std::vector<std::string> units;
        ZephalAnalytics::GetInitConfig(
            {kUnowned, [&](const Json& config) { units.push_back(config["mopub"]["reward"].ToString()); }});
        session.Step(4);
        EXPECT_THAT(units, ElementsAre("remote"));
        EXPECT_EQ(Preferences::GetString("zp_init_config"), data);
    }
    EXPECT_EQ(RequestsTo("/api/init_conf").back().timeoutSeconds, 30);
}

TEST_F(ServerClientTest, OnlyAnAcceptedRenameSucceedsAndALostTokenEndsTheRun) {
    session.Launch();
    std::vector<bool> results;
    const auto rename = [&](const char* name) {
        ServerModule::Instance().ChangeName(name, {kUnowned, [&](bool result) { results.push_back(result); }});
        session.Step(2);
    };
    // Braces and an ampersand would garble a name that was pasted into a format string or a form
    // unescaped.
    rename("Pip {0} & Co");
    rename("");
    // The altered token no longer matches the server's, so the next rename fails, the game pauses,
    // and the dialog offers only to quit.
    PlayerData::serverInfo().authorization += "0";
    rename("Pip");
    EXPECT_THAT(results, ElementsAre(true, false, false));

    EXPECT_TRUE(GameManager::instance->IsGamePause());
    session.Tap("TokenErrorDialog/Content/quitBtn");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(ServerClientTest, ADownloadStaysInItsFolder) {
    spoilers["/files"] = [](HttpResponse& response) { response = {.status = 200, .body = "bytes"}; };
    std::vector<std::string> files;
    // The first three give no usable file name and are refused. In the fourth the escape is not
    // decoded, so it stays one odd name inside the folder. In the last the query is cut off first,
    // so its slash plays no part.
    for (const char* name : {"", ".", "..", "..%2Fa", "b.csv?v=../1"}) {
        const auto note = [&](bool hasArrived, const std::string& file) {
            if (hasArrived) files.push_back(file);
        };
        KorvaneWebRequestUtil::Download(std::string("http://host/files/") + name, {kUnowned, note}, 5, 0);
    }
    session.Step();
    const auto folder = dataFolder.Path() / "network";
    ASSERT_THAT(files, ElementsAre(folder / "..%2Fa", folder / "b.csv"));
    EXPECT_EQ(Files::Read(files[1]), "bytes");
}

TEST(PriceToWorthTest, HasSixDecimalsRoundedDown) {
    // Digits past the sixth decimal are dropped, so 0.0000009 becomes 0.000000. In millionths 2148
    // is 2,148,000,000, above the largest signed 32-bit number, 2,147,483,647; it gives a bare 0,
    // as does text that is not a number.
    const std::pair<const char*, const char*> cases[] = {
        {"0.0123", "0.012300"}, {"1.5", "1.500000"}, {"0.0000009", "0.000000"}, {"2148", "0"}, {"free", "0"}};
    for (const auto& [price, worth] : cases) EXPECT_EQ(ZephalAnalytics::PriceToWorth(price), worth);
}

}  // namespace
