/*
 * Checks which enter and exit notices an area raises as bodies come, go or are switched off. A
 * recorder on the node "field" logs "+name" and "-name"; Heard runs two frames and hands over what
 * was logged since the log was last emptied. The last test needs no frames: it compares collider
 * shapes directly, in both directions.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct OverlapRecorder : Component, TriggerHandler {
    std::vector<std::string> log;
    std::function<void()> onEnter = [] {};

    void OnTriggerEnter(Collider& other) override {
        log.push_back("+" + other.node.name);
        onEnter();
    }
    void OnTriggerExit(Collider& other) override { log.push_back("-" + other.node.name); }
};

class TriggersTest : public EngineTest {
protected:
    Node& AddBody(const std::string& name, Vec2 position) {
        return stage.AddChild(name, position).Add<CircleCollider>(ColliderRole::Body, 25).node;
    }
    std::vector<std::string> Heard() {
        Step(2);
        return std::exchange(recorder.log, {});
    }

    Node& field = stage.AddChild("field");
    CircleCollider& area = field.Add<CircleCollider>(ColliderRole::Area, 50);
    OverlapRecorder& recorder = field.Add<OverlapRecorder>();
};

TEST_F(TriggersTest, EnablingOrGrowingAnAreaOverStandingBodiesRaisesEnterOnce) {
    area.SetEnabled(false);
    // The radii add up to 50 + 25 = 75, so a body at 70 overlaps and one at 110 does not.
    auto& bodyRecorder = AddBody("near", {70, 0}).Add<OverlapRecorder>();
    Node& far = AddBody("far", {110, 0});
    stage.AddChild("other field").Add<BoxCollider>(ColliderRole::Area, Vec2{10, 10});
    EXPECT_THAT(Heard(), ElementsAre());

    area.SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("+near"));
    // Doubling the field makes the reach 100 + 25 = 125: "far" at 110 comes in, and at 130 it is
    // out again.
    field.SetScale(2);
    EXPECT_THAT(Heard(), ElementsAre("+far"));
    EXPECT_THAT(Heard(), ElementsAre());
    far.SetLocalPosition({130, 0});
    EXPECT_THAT(Heard(), ElementsAre("-far"));
    area.SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("-near"));
    EXPECT_THAT(bodyRecorder.log, ElementsAre("+field", "-field"));
}

TEST_F(TriggersTest, ADeactivatedBodyLeavesSilentlyAndEntersAnewWhenReused) {
    Node& reused = AddBody("reused", {});
    Node& destroyed = AddBody("destroyed", {});
    EXPECT_THAT(Heard(), ElementsAre("+reused", "+destroyed"));
    destroyed.Destroy();
    // Off and on again between two frames raises no exit, but the body counts as new and enters
    // once more.
    reused.SetActive(false);
    reused.SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("+reused"));
}

TEST_F(TriggersTest, WhatANoticeSwitchesOffHearsNoMoreEntersInThatStep) {
    AddBody("first", {});
    Node& killed = AddBody("killed", {});
    AddBody("third", {});
    AddBody("late", {});
    recorder.onEnter = [&] {
        killed.SetActive(false);
        // The log already holds the current notice, so the area stays on after "+first" (size 1)
        // and goes off at "+third" (size 2). "late" is therefore never heard, while both bodies
        // that entered still get their exit.
        area.SetEnabled(recorder.log.size() < 2);
    };
    Step(4);
    EXPECT_THAT(recorder.log, ElementsAre("+first", "+third", "-first", "-third"));
}

TEST_F(TriggersTest, BoxesTurnAndScaleWithTheirNode) {
    Node& laser = stage.AddChild("laser").SetRotation(45).SetScale({2, 1});
    const Collider::Shape beam = laser.Add<BoxCollider>(ColliderRole::Area, Vec2{200, 20}).CanvasShape();
    // The beam's half size is 200 by 10, turned by 45 degrees. A circle at (0, 45) lies 45 / 1.414
    // = 31.8 from its axis, within 10 + 25; at (0, 55) it is 38.9 away. In the last case only the
    // wide box's own vertical axis separates the two: the beam reaches up to 210 / 1.414 = 148.5
    // and the box starts at 150.
    const std::pair<Collider::Shape, bool> cases[] = {
        {{.centre = {140, 140}, .radius = 5}, true},
        {{.centre = {150, 150}, .radius = 5}, false},
        {{.centre = {0, 45}, .radius = 25}, true},
        {{.centre = {0, 55}, .radius = 25}, false},
        {{.centre = {0, 50}, .halfSize = {20, 20}}, true},
        {{.centre = {0, 60}, .halfSize = {20, 20}}, false},
        {{.centre = {0, 170}, .halfSize = {300, 20}}, false},
    };
    for (const auto& [shape, overlaps] : cases) {
        EXPECT_EQ(beam.Overlaps(shape), overlaps) << shape.centre.x << ", " << shape.centre.y;
        EXPECT_EQ(shape.Overlaps(beam), overlaps) << shape.centre.x << ", " << shape.centre.y;
    }
}

}  // namespace
