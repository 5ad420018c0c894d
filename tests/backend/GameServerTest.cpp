/*
 * Starts the real backend on a temporary folder and plays the game's side of the protocol against
 * it. A call runs from Post, which encrypts the fields, through PostData, which signs the cipher
 * text, to Send, which adds the token and then verifies and decrypts the reply. LogIn stores the
 * user id and token it receives in the Install, and later calls sign and authorize with them, so a
 * test logs an install in before it expects other calls to succeed. Accounts live in the folder
 * and outlast a Restart on the same subfolder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/BackendServer.h"
#include "engine/core/Files.h"
#include "support/AwaitResponse.h"
#include "support/ReferenceTools.h"
#include "support/ThrowawaySettings.h"

namespace {

using nlohmann::json;

// Speaks to the game server over real HTTP, with every signature and cipher text made by outside programs.
class GameServerTest : public testing::Test {
protected:
    // What one copy of the game remembers. A user id of 0 and an empty token mean that it has not
    // logged in yet. Copying an Install makes a second client with the same credentials.
    struct Install {
        std::string id;
        int64_t userId = 0;
        std::string token;
        std::string socialId;
    };

    // Business codes that Send returns as bare numbers in place of a payload, so tests compare
    // them directly with the result of a call.
    static constexpr int kRefused = 10601;
    static constexpr int kInvalidToken = 20203;

    GameServerTest() { Restart(); }

    // The old server is gone before the new one opens its storage. The same subfolder brings the
    // accounts back, while another name starts without them.
    void Restart(const char* subfolder = "kept") {
        server.reset();
        server.emplace(settings, folder.Path() / subfolder);
    }

    // The salt and the decimal user id follow the text before hashing, so for user 7 the hashed
    // string ends in the salt and then "7". Changing userId alone therefore makes a different
    // signature.
    std::string Sign(const Install& install, const std::string& text) const {
        return ReferenceTools::Md5(text + keys.signingSalt + std::to_string(install.userId));
    }

    // The payload of a success, or else the business code. Either way the signature must be right.
    json Send(const Install& install, HttpRequest request) {
        request.headers.emplace_back("Authorization", install.token);
        const json reply = json::parse(AwaitResponse(request).body);
        const auto text = [&](const char* name) { return reply.at(name).get<std::string>(); };
        // The code is a JSON number and needs dump(), whereas the other three are strings and go
        // in without quotes. A missing field makes at() throw, which fails the test.
        EXPECT_EQ(text("signature"),
                  Sign(install, fmt::format("code={}&endata={}&message={}&timestamp={}", reply.at("code").dump(),
                                            text("endata"), text("message"), text("timestamp"))));
        // A refusal returns here, before anything tries to decrypt its endata.
        if (reply["code"] != 0) return reply["code"];
        return json::parse(ReferenceTools::Decrypt(keys.key, keys.iv, text("endata")));
    }

    // Takes the data as it stands, so a test can send broken cipher text under a correct signature
    // and reach the checks that come after the signature.
    json PostData(const Install& install, const std::string& path, const std::string& data) {
        const std::string signature = Sign(install, "data=" + data + "&timestamp=1800000000");
        return Send(install,
                    HttpRequest::Post(server->Address() + "/api/" + path,
                                      {{"timestamp", "1800000000"}, {"data", data}, {"signature", signature}}));
    }

    std::string Encrypt(std::string_view text) const { return ReferenceTools::Encrypt(keys.key, keys.iv, text); }

    json Post(const Install& install, const std::string& path, const json& fields) {
        return PostData(install, path, Encrypt(fields.dump()));
    }

    // Gives the account's progress.
    std::string LogIn(Install& install) {
        return Adopt(install,
                     Post(install, "v2/user/login",
                          {{"appsflyer_id", install.id}, {"nickname", "Pip"}, {"facebook_id", install.socialId}}));
    }

    // Replaces the install's identity with that of the given account. It serves both a login reply
    // and the "old" account that Choose hands over.
    static std::string Adopt(Install& install, const json& account) {
        install.userId = account.at("user_id");
        install.token = account.at("authorization");
        return account.at("progress");
    }

    json Save(const Install& install, const json& progress) {
        return Post(install, "v1/game/save", {{"progress", progress}});
    }

    // Links to the fixed sign-in "social", whatever the install's own socialId says. That field
    // travels only with LogIn.
    json TryBind(const Install& install) {
        return Post(install, "v1/user/facebook/trybind", {{"facebook_id", "social"}});
    }

    json Choose(const Install& install, int64_t oldUserId) {
        return Post(install, "v1/user/facebook/choose", {{"facebook_id", "social"}, {"old_user_id", oldUserId}});
    }

    // The order matters: keys refers into settings, and the server, declared after the folder, is
    // destroyed before it.
    const Settings settings = ThrowawaySettings();
    const Settings::GameServer& keys = settings.gameServer;
    TemporaryFolder folder;
    std::optional<BackendServer> server;
    Install first{"first"};
    Install second{"second"};
};

}  // namespace

TEST_F(GameServerTest, OnlyTheTokenFindsTheAccount) {
    EXPECT_EQ(LogIn(first), "");
    EXPECT_THAT(first.token, testing::StartsWith(fmt::format("{}.", first.userId)));
    TryBind(first);
    // The accented letter, escaped quotes, braces and 40,000 trailing spaces must all come back
    // unchanged.
    const std::string progress = R"({"UsrName":"Zoë's \"{0}\""})" + std::string(40'000, ' ');
    Save(first, progress);
    // An empty save must not wipe the progress, as the login by token below proves.
    Save(first, "");

    Install tokenOnly{"new id", first.userId, first.token};
    EXPECT_EQ(LogIn(tokenOnly), progress);
    // Knowing the id of an install gets a new account, which cannot take that install over with its token.
    Install idOnly{first.id};
    EXPECT_EQ(LogIn(idOnly), "");
    EXPECT_NE(idOnly.userId, first.userId);
    LogIn(idOnly);
    // Naming the linked sign-in at login yields a new, empty account, and the link still points to
    // the first one.
    second.socialId = "social";
    EXPECT_EQ(LogIn(second), "");
    EXPECT_EQ(TryBind(second)["old"]["user_id"], first.userId);

    // The stored files must not contain the token. The search starts at its dot, because the part
    // before that is just the user id and could rightly be there.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "kept")) {
        EXPECT_EQ(Files::Read(file)->find(first.token.substr(first.token.find('.'))), std::string::npos) << file;
    }
}

// A game whose stored id went wrong signs its login for no user, and learns its id from the reply.
TEST_F(GameServerTest, ALoginSignedForNoUserFindsTheTokensAccount) {
    LogIn(first);
    Save(first, "mine");
    Install forgetful{"first", 0, first.token};
    // Only a login: any other call signed for no user is refused, and the refusal is signed for the token's user.
    const std::string lost = Encrypt(R"({"progress":"lost"})");
    const std::string signedForNoUser = Sign(forgetful, "data=" + lost + "&timestamp=1800000000");
    // Sent through first, whose user id Send uses to check the signature on the refusal.
    EXPECT_EQ(
        Send(first, HttpRequest::Post(server->Address() + "/api/v1/game/save",
                                      {{"timestamp", "1800000000"}, {"data", lost}, {"signature", signedForNoUser}})),
        kRefused);
    // Here the install still has user id 0 when the reply arrives, so the login's reply must be
    // signed for no user as well. Adopt fills in the id afterwards.
    EXPECT_EQ(LogIn(forgetful), "mine");
    EXPECT_EQ(forgetful.userId, first.userId);
    EXPECT_EQ(forgetful.token, first.token);
    EXPECT_EQ(Save(forgetful, "mine too"), true);
}

// The sign-in comes without proof, so only the player's own linking gives it an account.
TEST_F(GameServerTest, ALoginBindsNoSignInToTheAccountThatItMakes) {
    // The sign-in comes with a login before anyone links it. If that login had bound it, the first
    // TryBind below would report an old account.
    second.socialId = "social";
    LogIn(second);
    LogIn(first);
    EXPECT_EQ(TryBind(first)["has_old"], false);
    EXPECT_EQ(TryBind(second)["old"]["user_id"], first.userId);
}

TEST_F(GameServerTest, ASecondInstallTakesOverTheLinkedAccount) {
    LogIn(first);
    LogIn(second);
    // Refused because first has not linked its account yet. Knowing a user id is not enough to
    // take it over.
    EXPECT_EQ(Choose(second, first.userId), kRefused);
    EXPECT_EQ(TryBind(first)["has_old"], false);
    // Linking again from the account that already holds the link is no conflict.
    EXPECT_EQ(TryBind(first)["has_old"], false);
    Save(first, "rich");

    const json offer = TryBind(second);
    EXPECT_EQ(offer["has_old"], true);
    // The offer shows the old account but withholds its token, which comes only with the reply to
    // Choose.
    EXPECT_EQ(offer["old"]["authorization"], "");
    EXPECT_EQ(Choose(second, second.userId), kRefused);
    // Copied before Adopt overwrites second, so it keeps the credentials of the account that
    // second leaves behind. That account must still log in, with its empty progress.
    Install undecided = second;
    EXPECT_EQ(Adopt(second, Choose(second, offer["old"]["user_id"])["old"]), "rich");

    Restart();
    EXPECT_EQ(LogIn(second), "rich");
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(Post(first, "v1/user/nickname", {{"nickname", "Still here"}}), true);
    EXPECT_EQ(LogIn(undecided), "");
}

TEST_F(GameServerTest, AfterAWipeTheOldTokenOnlyLogsIn) {
    LogIn(first);
    TryBind(first);
    first.socialId = "social";
    Restart("wiped");
    LogIn(second);
    Save(second, "another player's");
    // The fresh storage hands out the same user id again. Without this collision the checks below
    // would not show that an old token stays away from another player's account.
    ASSERT_EQ(second.userId, first.userId);

    EXPECT_EQ(Save(first, "mine"), kInvalidToken);
    EXPECT_EQ(LogIn(first), "");
    // The game finds itself on a new account, and its player signs in again.
    EXPECT_EQ(TryBind(first)["has_old"], false);
    EXPECT_EQ(Save(first, "mine"), true);
    EXPECT_EQ(TryBind(second)["old"]["progress"], "mine");
}

TEST_F(GameServerTest, BadRequestsAreRefusedAndChangeNothing) {
    LogIn(first);
    Save(first, "kept");
    const std::string good = Encrypt(R"({"progress":"lost"})");

    EXPECT_EQ(Send(first, HttpRequest::Post(server->Address() + "/api/v1/game/save", {{"data", good}})), kRefused);
    // Signed for another user, and answered for the one whom the token names.
    const std::string otherUsers = Sign({"", first.userId + 1}, "data=" + good + "&timestamp=1800000000");
    EXPECT_EQ(Send(first, HttpRequest::Post(server->Address() + "/api/v1/game/save",
                                            {{"timestamp", "1800000000"}, {"data", good}, {"signature", otherUsers}})),
              kRefused);
    // One extra character spoils the token while the user id and signature stay right. The next
    // call has neither user nor token, so its refusal is signed for user 0.
    EXPECT_EQ(PostData({"", first.userId, first.token + "0"}, "v1/game/save", good), kInvalidToken);
    EXPECT_EQ(PostData({}, "v1/game/save", good), kInvalidToken);
    const std::string deepNest = std::string(200'000, '[') + std::string(200'000, ']');
    // All of these carry a valid signature. The 24 characters decode to 18 bytes, a cipher text
    // cut short; the deep nesting must be refused without exhausting the stack; the last item is
    // encrypted with key and iv exchanged.
    for (const std::string& data : {std::string(), std::string("not Base64"), good.substr(0, 24), Encrypt("{"),
                                    Encrypt("[]"), Encrypt("{}"), Encrypt(R"({"progress":)" + deepNest + R"(,"a":1})"),
                                    ReferenceTools::Encrypt(keys.iv, keys.key, R"({"progress":"lost"})")}) {
        EXPECT_EQ(PostData(first, "v1/game/save", data), kRefused) << data.substr(0, 50);
    }
    EXPECT_EQ(Save(first, 7), kRefused);
    EXPECT_EQ(Save(first, std::string(300'000, 'x')), kRefused);
    EXPECT_EQ(Post(first, "v1/user/nickname", {{"nickname", ""}}), kRefused);
    EXPECT_EQ(LogIn(first), "kept");

    // This login fails only after its account has been made.
    EXPECT_EQ(Post(second, "v2/user/login", {{"appsflyer_id", "third"}, {"facebook_id", ""}}), kRefused);
    LogIn(second);
    // The next id follows directly on first's, so the failed login has left no account behind and
    // used up no id.
    EXPECT_EQ(second.userId, first.userId + 1);
}

TEST_F(GameServerTest, ReportedBattlesMakeTheOpponentList) {
    LogIn(first);
    // Each tuple is config id, trophy change, critical factor and trophies. The three battles of
    // id 2 must merge into one entry, which makes two entries in all.
    for (const auto& [id, change, crit, trophies] :
         {std::tuple(1, 30, 2.5, 100), {2, 30, 2.0, 1100}, {2, -20, 1.5, 1150}, {2, 25, 1.75, 1180}}) {
        EXPECT_EQ(Post(first, "v1/pvpa/event/result",
                       {{"config_id", id},
                        {"config_num_change", change},
                        {"config_crt", crit},
                        {"config_grail_num", trophies},
                        {"config_mistake_rate", 5},
                        {"config_operate_time", 1},
                        {"config_dices", "0|3"},
                        {"config_dice_lvs", "1|2"}}),
                  true);
    }
    // A GET has no encrypted data, so the signature covers the plain query fields.
    const HttpFields query{{"num", "1200"}, {"timestamp", "1"}, {"signature", Sign(first, "num=1200&timestamp=1")}};
    const json items = Send(first, HttpRequest::Get(server->Address() + "/api/v1/pvpa/config", query))["items"];
    ASSERT_EQ(items.size(), 2u);
    // From the three reports of id 2: factors 2.0, 1.5 and 1.75 give the range 1.5 to 2, changes
    // of 30 and 25 are two wins, -20 is one loss, and 1180 comes from the last report.
    EXPECT_EQ(items[0], json::parse(R"({"config_id": 2, "dices": "0|3", "dice_lvs": "1|2", "crt_min": 1.5, "crt_max": 2,
        "grail_num": 1180, "win_num": 2, "lose_num": 1, "mistake_rate": 5, "operate_time": 1})"));
}
