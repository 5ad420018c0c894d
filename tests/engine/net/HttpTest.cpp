/*
 * Covers HTTP from queueing a request to real sockets, along with its URL and date helpers. The
 * queue tests use a transport that answers each request with its own address, so the order of the
 * bodies shows the order of completion. A request goes through Send, then Transfer, which collects
 * answers, then DeliverCompletions, which calls back. The network test goes through actual
 * loopback connections instead.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/net/Http.h"
#include "engine/net/HttpDate.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Url.h"
#include "support/AwaitResponse.h"

namespace {

// Answers every request at the next transfer, with its address as the body.
class EchoTransport : public HttpTransport {
public:
    void Start(Ticket ticket, const HttpRequest& request) override {
        answers.push_back({ticket, {.status = 200, .body = request.url}});
    }
    // Hands over the waiting answers and leaves none, so no answer is returned twice.
    std::vector<Answer> Transfer() override { return std::exchange(answers, {}); }
    bool IsReachable(std::string_view) const override { return true; }

    std::vector<Answer> answers;
};

class HttpTest : public testing::Test {
protected:
    HttpTest() { Http::UseTransport(&transport); }

    // The action has no owner, so nothing but the fixture's own lifetime guards it; a test that
    // needs an owner wraps it in another action.
    Action<const HttpResponse&> Note() {
        return {kUnowned,
                [this](const HttpResponse& answer) { heard.push_back(answer.IsError() ? "error" : answer.body); }};
    }

    EchoTransport transport;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(HttpTest, CompletionsWaitForDeliveryAndComeOnce) {
    Http::Send(HttpRequest::Get("a"), Note());
    Http::Send({.url = "b", .headers = {{"Authorization", "x\r\nInjected: 1"}}}, Note());
    // The request with a line break in its header fails inside Send and never reaches the
    // transport.
    EXPECT_EQ(transport.answers.size(), 1u);
    Http::Transfer();
    Http::Send(HttpRequest::Get("abandoned"), Note());
    // Setting a transport, even the same one, ends unfinished requests with an error. The echo
    // still holds its answer to the abandoned one, and that late answer must be ignored.
    Http::UseTransport(&transport);
    EXPECT_THAT(heard, testing::IsEmpty());

    Http::Send(HttpRequest::Get("c"), Note());
    for (int frame = 0; frame < 2; ++frame) {
        Http::Transfer();
        Http::DeliverCompletions();
    }
    // Completions come in the order in which requests finished: the refused one at once, a at the
    // transfer, the abandoned one at the switch, and c last. The second round of the loop adds
    // nothing.
    EXPECT_THAT(heard, testing::ElementsAre("error", "a", "error", "c"));
}

TEST_F(HttpTest, ADeadOrThrowingCompletionSparesTheOthers) {
    auto owner = std::make_unique<Object>();
    // The outer action belongs to owner, so destroying the owner before delivery silences this
    // completion without a fault.
    Http::Send(HttpRequest::Get("a"), {owner.get(), Note()});
    Http::Send(HttpRequest::Get("b"), [](const HttpResponse&) { throw std::runtime_error("broken"); });
    Http::Send(HttpRequest::Get("c"), Note());
    owner.reset();
    Http::Transfer();
    Http::DeliverCompletions();
    EXPECT_THAT(heard, testing::ElementsAre("c"));
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(HttpTest, AMinimisedGameTransfersButHearsOnlyOnItsReturn) {
    Engine engine({.transport = &transport});
    Http::Send(HttpRequest::Get("a"), Note());
    engine.SetInBackground(true);
    engine.Frame();
    // The frame in the background did collect the answer; only the callback waits for the return.
    EXPECT_THAT(transport.answers, testing::IsEmpty());
    EXPECT_THAT(heard, testing::IsEmpty());
    engine.SetInBackground(false);
    engine.Frame();
    EXPECT_THAT(heard, testing::ElementsAre("a"));
}

TEST(Network, SilenceRefusalAndLocalFilesAreErrors) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The port is left at zero, so the system picks a free one, which getsockname then reads back.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    HttpRequest request = HttpRequest::Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
    EXPECT_TRUE(Http::IsReachable(request.url));
    // The socket is bound but not yet listening, so connecting is refused. IsReachable is true all
    // the same, as it does not depend on the port answering.
    EXPECT_THAT(AwaitResponse(request).error, testing::HasSubstr("connect"));

    // The system now completes connections by itself, but nobody accepts or answers them, so the
    // request runs into its 0.1 seconds.
    listen(listener, 1);
    request.timeoutSeconds = 0.1f;
    EXPECT_THAT(AwaitResponse(request).error, testing::HasSubstr("Timeout"));
    close(listener);

    for (const char* url : {"file:///etc/passwd", ""}) EXPECT_TRUE(AwaitResponse(HttpRequest::Get(url)).IsError());
}

TEST(Url, FormsAndAddresses) {
    const HttpFields fields{{"a b", "x+y=&/é"}, {"empty", ""}, {"zero", std::string(1, '\0')}};
    EXPECT_EQ(Url::EncodeForm(fields), "a+b=x%2By%3D%26%2F%C3%A9&empty=&zero=%00");
    EXPECT_EQ(Url::DecodeForm(Url::EncodeForm(fields)), fields);
    // Empty pieces are skipped, a name without an equals sign gets an empty value, and an
    // incomplete escape stays as written.
    EXPECT_EQ(Url::DecodeForm("&flag&a=%4"), (HttpFields{{"flag", ""}, {"a", "%4"}}));
    EXPECT_EQ(Url::Escape("[a b]~"), "%5Ba%20b%5D~");
    EXPECT_EQ(Url::Path("https://a.example:8/api/x?num=1"), "/api/x");

    for (const char* url : {"http://127.0.0.9:80/", "http://localhost", "http://[::1]:4/"}) {
        EXPECT_TRUE(Url::IsLoopback(url)) << url;
    }
    // A host that merely starts like a loopback address does not count, nor does one placed before
    // the @, where it is only a user name.
    for (const char* url : {"http://127.0.0.1.example/", "http://127.0.0.1@a.example/", ""}) {
        EXPECT_FALSE(Url::IsLoopback(url)) << url;
    }
}

TEST(HttpDate, ReadsWhatItWrites) {
    const WallTime time = VirtualClock().Wall();
    EXPECT_EQ(HttpDate::Format(time), "Wed, 06 Jan 2027 12:00:00 GMT");
    EXPECT_EQ(HttpDate::Parse(HttpDate::Format(time)), time);
    // A well-formed text with a year beyond the representable range gives no time, just like text
    // that is no date.
    for (const char* text : {"", "soon", "Wed, 06 Jan 999999999 12:00:00 GMT"}) EXPECT_FALSE(HttpDate::Parse(text));
}
