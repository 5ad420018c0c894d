/*
 * Tries the lobby's widgets one at a time on a bare stage, without the lobby around them. The
 * tests work them with a simulated finger or by direct calls, and callbacks write down what was
 * reported in local lists and counters. Time moves only when a test waits or steps, so the order
 * of taps and waits decides what a widget sees. For animations, Watch turns the frames into a list
 * of sprite names.
 */
#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "kit/Kit.h"
#include "lobby/widgets/BetterSlider.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/ButtonLongPress.h"
#include "lobby/widgets/FrameAnimation.h"
#include "lobby/widgets/PageView.h"
#include "lobby/widgets/SingleSequenceFrameAnim.h"
#include "lobby/widgets/ToggleMenu.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class LobbyWidgetsTest : public DialogTest {
protected:
    static std::vector<Sprite> Frames() {
        return {kit::Art("gold").sprite, kit::Art("diamond").sprite, kit::Art("heart").sprite};
    }

    // What the image shows over that many seconds, without repeats; "-" while it is hidden.
    std::vector<std::string_view> Watch(const Image& image, double seconds) {
        std::vector<std::string_view> shown;
        for (double time = 0; time < seconds; time += Time::kFrameSeconds) {
            const std::string_view now = image.IsEnabled() ? image.sprite.Name() : "-";
            // Only neighbouring repeats are merged, so a sprite that comes back later is listed
            // again. The sample is taken before the step, which keeps the starting picture in the
            // list.
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            Step();
        }
        return shown;
    }
};

TEST_F(LobbyWidgetsTest, TabsReportChangesAndShareTheDoubleTapGuard) {
    Node& tabs = stage.AddChild("Tabs");
    Node& first = kit::Button(tabs, "First", {-200, 0}, kit::kConfirm).node;
    Node& second = kit::Button(tabs, "Second", {200, 0}, kit::kConfirm).node;
    std::vector<std::pair<int, int>> changes;
    tabs.Add<ToggleMenu>().Init({this, [&](int now, int before) { changes.emplace_back(now, before); }});

    finger.Tap(first);
    // This tap comes right after the first and is swallowed by the guard, although it lands on
    // another tab. The one after the wait gets through but reports nothing, as its tab is already
    // selected.
    finger.Tap(second);
    Wait(0.2);
    finger.Tap(first);
    EXPECT_THAT(changes, ElementsAre(Pair(0, ToggleMenu::kNone)));
    Wait(0.2);
    finger.Tap(second);
    EXPECT_THAT(changes.back(), Pair(1, 0));
}

TEST_F(LobbyWidgetsTest, AHoldRepeatsFasterAndFasterAndIsNoTap) {
    auto& button = stage.AddChild("Hold", {}, {100, 100}).Add<ButtonLongPress>();
    button.isRepeat = true;
    std::vector<double> repeats;
    int taps = 0;
    // One callback serves both cases: a repeat during the hold arrives with isTap false, a short
    // tap with isTap true.
    ButtonExtension::AddLongPress(button, {this, [&](Node&, bool isTap) {
                                               taps += isTap;
                                               if (!isTap) repeats.push_back(Time::Now());
                                           }});
    finger.Press(button.node);
    const double pressed = Time::Now();
    Wait(1.05);
    finger.Release();
    Wait(1);
    const auto near = [&](double seconds) { return testing::DoubleNear(pressed + seconds, 0.04); };
    // After the first half second the gaps shrink from 0.18 to 0.16 to 0.15 seconds, and the hold
    // of 1.05 seconds has room for four repeats. The second of waiting after the release shows
    // that no more follow.
    EXPECT_THAT(repeats, ElementsAre(near(0.5), near(0.68), near(0.84), near(0.99)));
    EXPECT_EQ(taps, 0);

    finger.Tap(button.node);
    EXPECT_EQ(taps, 1);
}

TEST_F(LobbyWidgetsTest, AnyProgressShowsASliver) {
    BetterSlider& slider = kit::Bar<BetterSlider>(stage, "Bar", {}, {200, 30}, kit::Hue::Green).slider;
    // A tiny positive value is raised to 0.01 so that something shows, but a negative one is cut
    // to 0 and not raised. realValue keeps what was set, even -3.
    for (const auto& [set, shown] : {std::pair{0.001f, 0.01f}, {-3.0f, 0.0f}, {0.5f, 0.5f}}) {
        slider.SetValue(set);
        EXPECT_EQ(slider.Value(), shown);
        EXPECT_EQ(slider.realValue, set);
    }
}

TEST_F(LobbyWidgetsTest, PagesTurnByCodeAndSnapAfterADragThatDoesNotMoveThem) {
    ScrollView& scroll = kit::HorizontalScroll(stage, "Pages", {}, {600, 600}, 1800);
    auto& pages = scroll.node.Add<PageView>();
    std::vector<int> turns;
    pages.OnPageChanged = {this, [&](int page) { turns.push_back(page); }};
    LogCapture log;
    // Content 1800 wide in a view of 600 makes pages 0 to 2, at scroll positions 0, 0.5 and 1. The
    // second call for page 2 reports no turn, and page 3 does not exist, so it only logs.
    for (const int page : {2, 2, 3}) pages.PageTo(page);
    Wait(0.3);
    EXPECT_EQ(scroll.HorizontalPosition(), 1);
    EXPECT_THAT(log.lines, ElementsAre("页码不存在"));

    // 0.75 is midway between pages 1 and 2. If the drag of 400 moved the content, whose range is
    // 1200, it would push the position past 1 and end on page 2; snapping to 0.5 shows that it did
    // not.
    scroll.SetHorizontalPosition(0.75f);
    finger.Drag({200, 0}, {-200, 0});
    Wait(0.2);
    EXPECT_EQ(scroll.HorizontalPosition(), 0.5f);
    EXPECT_THAT(turns, ElementsAre(2, 1));
}

TEST_F(LobbyWidgetsTest, AFrameAnimationPlaysEveryPassInFullAndFinishesOnce) {
    int finished = 0;
    Node& node = stage.BuildChild("Frames", [&](Node& root) {
        root.Add<Image>();
        auto& animation = root.Add<FrameAnimation>(Frames());
        animation.loop = 2;
        animation.loopInterval = 1;
        animation.SetOnAniFinish({this, [&] { ++finished; }});
    });
    // The image is hidden between the two passes, and the gap begins where the first pass would
    // show its heart. The last pass has no gap after it and stays on the heart.
    EXPECT_THAT(Watch(node.Require<Image>(), 3), ElementsAre("gold", "diamond", "-", "gold", "diamond", "heart"));
    EXPECT_EQ(finished, 1);

    node.SetActive(false);
    node.Require<FrameAnimation>().loop = FrameAnimation::kEndless;
    node.Require<FrameAnimation>().Refresh();
    node.SetActive(true);
    // More than 12 entries is over twice the six of the two-pass run, so the animation keeps
    // going. An endless run does not report a finish, hence the count stays at 1.
    EXPECT_GT(Watch(node.Require<Image>(), 6).size(), 12);
    EXPECT_EQ(finished, 1);
}

TEST_F(LobbyWidgetsTest, AFrameAnimationWithoutSpritesIsAFault) {
    stage.AddChild("Empty").Add<FrameAnimation>();
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("[FrameAnimation]Empty, sptes is empty")));
}

TEST_F(LobbyWidgetsTest, ASingleSequenceComesToRestOnItsFirstSprite) {
    Image& image = kit::Picture(stage, "Once", {}, "gold");
    auto& animation = image.node.Add<SingleSequenceFrameAnim>();
    animation.Source = Frames();
    // The sequence returns to gold where the heart would come, and then stays there for the rest
    // of the second.
    EXPECT_THAT(Watch(image, 1), ElementsAre("gold", "diamond", "gold"));
    EXPECT_FALSE(animation.playingAnim);
}

}  // namespace
