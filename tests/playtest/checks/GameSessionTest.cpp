/*
 * Checks the driver that plays the game for other tests: how it finds and taps nodes, how its
 * scripts fail, and how it passes time. The fixture's session is made without a start function, so
 * the tests put their own buttons on the stage and read the clicks from a shared list.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/Faults.h"
#include "engine/draw/Atlases.h"
#include "engine/ui/Button.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Script.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class GameSessionTest : public testing::Test, public Object {
protected:
    Button& AddButton(Node& parent, const std::string& name, Vec2 position) {
        auto& button = parent.AddChild(name, position, {200, 100}).Add<Button>();
        // The name is captured by value because the handler outlives this call.
        button.onClick.Add({this, [this, name] { clicks.push_back(name); }});
        return button;
    }

    GameSession session{{.start = nullptr}};
    std::vector<std::string> clicks;
};

TEST_F(GameSessionTest, ATapReachesOnlyWhatAPlayerCouldReach) {
    Node& page = Node::Stage().AddChild("Page");
    AddButton(page, "btnOk", {0, 200}).node.AddChild("Label");
    AddButton(page, "btnBuy", {0, -200});
    AddButton(page, "btnFar", {0, 2000});
    // The cover lies over btnBuy, whose centre it shares, and ends well below btnOk. A tap on
    // btnBuy must fail and name what is in the way.
    Node::Stage().AddChild("Cover", {0, -200}, {300, 300}).catchesPointer = true;

    PlayScript(session, "# A comment.\n\ntap Page/btnOk\n  tap btnOk/Label\n");
    EXPECT_THAT(clicks, testing::ElementsAre("btnOk", "btnOk"));
    EXPECT_THAT([&] { session.Tap("btnBuy"); }, ThrowsMessage<PlaytestError>(HasSubstr("Cover")));
    EXPECT_THAT([&] { session.Tap("btnFar"); }, ThrowsMessage<PlaytestError>(HasSubstr("hits nothing")));
    // A path has to match whole node names, not the tail of one.
    EXPECT_FALSE(session.Find("Ok"));
    EXPECT_FALSE(session.Find("age/btnOk"));
}

TEST_F(GameSessionTest, AScriptFailsAtTheLineThatGoesWrong) {
    AddButton(Node::Stage(), "btnBroken", {}).onClick.Add([] { Atlases::Get("No", "sprite"); });
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command dance"}, {"wait soon", "not a number"}, {"drag btnBroken", "missing"},
        {"back twice", "too many"},    {"until Lobby 1", "in vain"},  {"network maybe", "on or off"},
        {"type hello", "focus"},       {"tap btnBroken", "fault"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { PlayScript(session, std::string("wait 0.1\n") + test.first); },
                    ThrowsMessage<PlaytestError>(testing::AllOf(HasSubstr("script:2:"), HasSubstr(test.second))));
    }
    // Only the last case clicks the button, so exactly one fault is left to take.
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(GameSessionTest, AnAbsenceTakesRealTimeAndAClockChangeNone) {
    session.Step();
    const WallTime start = Time::Wall();
    PlayScript(session, "clock +86400\naway 600");
    // Wall time gains both amounts, 86400 + 600 = 87000 seconds, while real time gains only the
    // absence and game time next to nothing.
    EXPECT_NEAR(std::chrono::duration<double>(Time::Wall() - start).count(), 87000, 0.1);
    EXPECT_NEAR(Time::Real(), 600, 0.1);
    EXPECT_LT(Time::Now(), 1);
}

#ifndef __SANITIZE_ADDRESS__
TEST(HeadlessRunTest, StaysSmallWhileItDrawsNothing) {
    constexpr long kMaxResidentKilobytes = 100L * 1024;
    GameSession session;
    session.Wait(5);
    EXPECT_THAT(session.Tree(), HasSubstr("\""));
    rusage usage{};
    // ru_maxrss is the peak of the whole process, in kilobytes on Linux, so tests run earlier in
    // the same process count too.
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, kMaxResidentKilobytes);
}
#endif

}  // namespace
