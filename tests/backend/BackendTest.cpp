/*
 * Tests the local backend both ways: through an in-process transport, which most tests use, and
 * through a real server on a loopback port. The fixture installs the transport for all requests,
 * and its clock decides the time in the replies. Signatures and decryption are worked out with
 * separate reference tools, so a mistake in the backend's own code can't hide itself. Covered are
 * connection bursts, the served files, signed analytics forms and the server's hold on its port.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/BackendServer.h"
#include "backend/InProcessTransport.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/net/HttpDate.h"
#include "support/AwaitResponse.h"
#include "support/ReferenceTools.h"
#include "support/ThrowawaySettings.h"

namespace {

class BackendTest : public testing::Test {
protected:
    BackendTest() { Http::UseTransport(&transport); }

    static std::string At(std::string_view path) { return fmt::format("{}{}", InProcessTransport::kUrl, path); }

    // `signedText` is spelt out by the caller, up to the app key.
    nlohmann::json PostAnalytics(std::string_view path, HttpFields form, const std::string& signedText) const {
        const auto& keys = settings.analytics;
        // The signature is the MD5 of the signed text, the app key and the secret, written in
        // capitals. The timestamp is fixed at 9, so each caller's text must contain timestamp=9.
        std::string signature = ReferenceTools::Md5(signedText + "&app_key=" + keys.appKey + keys.signingSecret);
        std::ranges::transform(signature, signature.begin(), toupper);
        form.insert(form.end(), {{"app_key", keys.appKey}, {"timestamp", "9"}, {"signature", signature}});
        return nlohmann::json::parse(AwaitResponse(HttpRequest::Post(At(path), form)).body);
    }

    const Settings settings = ThrowawaySettings();
    TemporaryFolder folder;
    VirtualClock clock;
    // Declared last because it is built from the settings, the folder and the clock; it is also
    // destroyed before them.
    InProcessTransport transport{settings, folder.Path() / "in-process", clock};
};

// The game sends a dozen requests at once as it starts; none may wait for the kernel to try the connection again.
TEST_F(BackendTest, TheServerTakesABurstOfConnectionsAtOnce) {
    constexpr int kBurst = 48;
    // Shorter than the second that Linux waits before it repeats a lost connection attempt, so a
    // connection dropped from a full queue counts as failed.
    constexpr int kPatienceMs = 500;
    const BackendServer server(settings, folder.Path() / "server");
    const std::string& address = server.Address();
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);

    std::vector<pollfd> waits;
    for (int i = 0; i < kBurst; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(socket, 0);
        const int started = connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target);
        // A non-blocking connect normally reports EINPROGRESS; the outcome is picked up by polling
        // below.
        ASSERT_TRUE(started == 0 || errno == EINPROGRESS);
        waits.push_back({.fd = socket, .events = POLLOUT});
    }
    const auto start = std::chrono::steady_clock::now();
    int connected = 0;
    for (pollfd& wait : waits) {
        const auto spent = std::chrono::steady_clock::now() - start;
        // The 500 ms are shared by the whole burst, not given to each socket. Once they are spent,
        // the wait is held at 0, since a negative timeout would make poll wait without end.
        const int left =
            kPatienceMs - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count());
        if (poll(&wait, 1, std::max(left, 0)) == 1 && (wait.revents & POLLOUT)) ++connected;
        close(wait.fd);
    }
    EXPECT_EQ(connected, kBurst);
}

}  // namespace

TEST_F(BackendTest, ProbesTellTheEnginesTimeUnlessTheNetworkIsDown) {
    // The virtual clock starts at 12:00:00, so 61 seconds later the replies must say 12:01:01,
    // whatever the real time is.
    clock.Advance(61);
    for (const char* path : {"/", "/servertime.csv", "/release/servertime.csv"}) {
        const HttpResponse response = AwaitResponse(HttpRequest::Get(At(path)));
        EXPECT_FALSE(response.IsError() || response.body.empty()) << path;
        EXPECT_EQ(FieldValue(response.headers, "date"), "Wed, 06 Jan 2027 12:01:01 GMT");
    }
    transport.isOnline = false;
    EXPECT_FALSE(Http::IsReachable(At("/")));
    EXPECT_TRUE(AwaitResponse(HttpRequest::Get(At("/"))).IsError());
}

TEST_F(BackendTest, OnlyTheListedFilesAreServed) {
    Resources::SetRoot(folder.Path());
    for (const char* name : {"Config/Online/PVPGuards", "Config/Online/Private", "Web/chest-details.html"}) {
        // Each file contains its own name, so a reply's body shows which file was served.
        Files::Write(folder.Path() / name, name);
    }
    const auto get = [](const std::string& url) { return AwaitResponse(HttpRequest::Get(url)); };
    EXPECT_EQ(get(At("/release/v17/PVPGuards.csv")).body, "Config/Online/PVPGuards");
    // "Private" exists on disk and still gives 404, so being present isn't enough. The other paths
    // lack the version folder, have no file, climb out of the folder, plainly or percent-encoded,
    // or ask by GET for something that is not offered that way.
    for (const char* path :
         {"/release/PVPGuards.csv", "/release/v17/Private.csv", "/release/v17/PVPSweets.csv", "/Config/Online/Private",
          "/release/../in-process/game-server.db", "/%2e%2e/settings.json", "/api/v2/user/login", "/api/init_conf"}) {
        EXPECT_EQ(get(At(path)).error, "HTTP status 404") << path;
    }

    Settings filled = settings;
    filled.FillAddresses(InProcessTransport::kUrl);
    EXPECT_EQ(get(filled.webPages.chestDetails).body, "Web/chest-details.html");
    // The test wrote no file for these two pages, so they must come from elsewhere than the
    // folder.
    EXPECT_THAT(get(filled.webPages.privacyPolicy).body, testing::HasSubstr("<h1>Privacy policy"));
    EXPECT_THAT(get(filled.webPages.termsOfService).body, testing::HasSubstr("<h1>Terms of service"));
}

TEST_F(BackendTest, TheStartUpConfigurationGoesOnlyToASignedRequest) {
    const auto& keys = settings.analytics;
    const auto reply = PostAnalytics("/api/init_conf", {{"nonce", "123456"}}, "nonce=123456&timestamp=9");
    ASSERT_EQ(reply["status"], 1);
    // The initialisation vector is the first 16 hex characters of the MD5 of the bundle id and the
    // salt; the app key is the decryption key.
    const std::string iv = ReferenceTools::Md5(settings.bundleId + keys.ivSalt).substr(0, 16);
    EXPECT_EQ(ReferenceTools::Decrypt(keys.appKey, iv, reply["data"].get<std::string>()), keys.startUpConfig);

    // The form sends nonce 654321 but is signed for 123456, so the signature doesn't fit and no
    // data comes back.
    const auto forged = PostAnalytics("/api/init_conf", {{"nonce", "654321"}}, "nonce=123456&timestamp=9");
    EXPECT_EQ(forged["status"], 0);
    EXPECT_EQ(forged["data"], nullptr);
}

TEST_F(BackendTest, AnalyticsFormsAreSignedEscapedAndInLowerCase) {
    const auto ad =
        PostAnalytics("/api/ad_worth", {{"af_id", "Ab"}, {"type", "2"}, {"impression_data", R"({"revenue": 0.0123})"}},
                      "af_id=ab&impression_data=%7b%22revenue%22%3a+0.0123%7d&timestamp=9&type=2");
    EXPECT_EQ(ad["data"]["worth"], "0.012300");
    // Without impression data the worth is zero, still written with six decimals.
    EXPECT_EQ(PostAnalytics("/api/ad_worth", {{"type", "2"}}, "timestamp=9&type=2")["data"]["worth"], "0.000000");
    EXPECT_EQ(
        PostAnalytics("/api/login", {{"af_id", "a"}, {"version", "1"}}, "af_id=a&timestamp=9&version=1")["status"], 1);
    EXPECT_EQ(PostAnalytics("/api/country", {{"af_id", "a"}}, "af_id=a&timestamp=9")["status"], 1);
    EXPECT_EQ(PostAnalytics("/api/ab_test_tag", {}, "timestamp=9")["info"], "test_no is missing");
}

TEST_F(BackendTest, TheServerKeepsItsPortToItselfAndRefusesOversizedRequests) {
    // Takes the in-process transport away, so these requests go over a real socket.
    Http::UseTransport(nullptr);
    std::optional<BackendServer> server(std::in_place, settings, folder.Path() / "server");
    const std::string address = server->Address();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    // The rival has a folder of its own, so the port is the only thing the two servers could clash
    // over.
    EXPECT_THROW(BackendServer(settings, folder.Path() / "rival", port), std::runtime_error);

    // The body is 2 MiB, which must be answered with status 413 and not just a dropped connection.
    const HttpRequest huge = HttpRequest::Post(address + "/api/login", {{"a", std::string(2 << 20, 'x')}});
    EXPECT_EQ(AwaitResponse(huge).status, 413);
    const HttpRequest probe = HttpRequest::Get(address + "/servertime.csv");
    EXPECT_TRUE(HttpDate::Parse(FieldValue(AwaitResponse(probe).headers, "Date")));

    server.reset();
    EXPECT_TRUE(AwaitResponse(probe).IsError());
    // The same port must be usable again right after the first server is gone, with the same
    // folder.
    server.emplace(settings, folder.Path() / "server", port);
    EXPECT_EQ(AwaitResponse(probe).status, 200);
}
