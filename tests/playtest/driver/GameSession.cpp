/*
 * Runs the game frame by frame and plays it through queued input. Step moves the virtual clock and
 * then has the engine make a frame; waits, taps, drags and typing go through it, because queued
 * input needs frames to take effect. Paths are looked up among the active nodes at the moment of
 * the call, and the centres of the nodes found become the points for the pointer. What cannot be
 * found, reached or awaited ends in a PlaytestError.
 */
#include "playtest/driver/GameSession.h"

#include <fmt/format.h>

#include "app/records/PlayerData.h"
#include "backend/InProcessTransport.h"
#include "engine/core/Faults.h"
#include "engine/draw/Text.h"
#include "engine/scene/DrawOrder.h"
#include "engine/system/Browser.h"
#include "engine/ui/Input.h"
#include "engine/window/Offscreen.h"
#include "playtest/driver/Battles.h"

namespace {

constexpr int kFramesOfAPress = 3;

// Rounds to the nearest frame, so a time under half a frame comes to none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Time::kFrameSeconds));
}

Vec2 CentreOf(const Node& node) {
    return node.CanvasBounds().Centre();
}

// Eats the path from its end, one name per level. For "MessageBoxDialog/Content" the node must be
// named Content, and its parent is then matched against "MessageBoxDialog". A node named Ok does
// not match "btnOk", since what is left, "btn", does not end in a slash.
bool PathEndsWith(const Node& node, std::string_view ending) {
    if (!ending.ends_with(node.name)) return false;
    ending.remove_suffix(node.name.size());
    if (ending.empty()) return true;
    return ending.ends_with('/') && node.Parent() && PathEndsWith(*node.Parent(), ending.substr(0, ending.size() - 1));
}

void VisitActiveNodes(const Node& parent, const auto& visit, int depth = 0) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        // Skipping here leaves out the whole subtree, so a node that is active itself does not
        // count under an inactive parent.
        if (!child.IsActive()) continue;
        visit(child, depth);
        VisitActiveNodes(child, visit, depth + 1);
    }
}

std::string DescribeNode(const Node& node) {
    const Rect bounds = node.CanvasBounds();
    std::string line = fmt::format("{} ({:.0f}, {:.0f}) {:.0f}x{:.0f}", node.name, bounds.Centre().x, bounds.Centre().y,
                                   bounds.Size().x, bounds.Size().y);
    if (node.catchesPointer) line += " [catches]";
    if (const auto* label = node.Get<Text>()) {
        line += fmt::format(" {:?}{}", label->GetText(), label->Overflows() ? " [overflows]" : "");
    }
    return line;
}

}  // namespace

// Members are built in the order of their declaration, which matters here: the data folder and the
// clock go into the transport, and all three into the engine. `start` runs last, when the engine
// exists and the servers point at the in-process transport.
GameSession::GameSession(const SessionOptions& options)
    : dataFolder(options.dataFolder.empty() ? temporaryFolder.Path() : options.dataFolder),
      transport(std::make_unique<InProcessTransport>(
          Settings::Get(), options.backendFolder.empty() ? dataFolder / "backend" : options.backendFolder, clock)),
      engine({.clock = &clock, .seed = options.seed, .transport = transport.get(), .dataFolder = dataFolder}) {
    Settings::Get().OverrideServers(InProcessTransport::kUrl);
    Browser::UseOpener({this, [this](std::string_view url) { openedUrls.emplace_back(url); }});
    if (options.start) options.start();
}

// Defined here because the header only declares InProcessTransport and Offscreen, and a unique_ptr
// needs the whole type to delete it.
GameSession::~GameSession() = default;

void GameSession::Launch() {
    SkipTutorial();
    WaitUntil([this] { return Find("MainDialog") && !Find("LaunchDialog"); }, "the lobby");
    // Or the sign-in would come up over the lobby in a moment.
    PlayerData::counterInfo().todaySignined = true;
}

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(Time::kFrameSeconds);
        engine.Frame();
    }
}

void GameSession::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void GameSession::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // The condition is tested before the first frame and again after the last: a budget of two
    // frames means three tests. The seconds are the virtual clock's.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) throw PlaytestError(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

Node& GameSession::WaitFor(std::string_view path, double seconds) {
    WaitUntil([&] { return Find(path) != nullptr; }, path, seconds);
    return Require(path);
}

std::vector<Node*> GameSession::FindAll(std::string_view path) const {
    std::vector<Node*> matches;
    VisitActiveNodes(Node::Stage(), [&](Node& node, int) {
        if (PathEndsWith(node, path)) matches.push_back(&node);
    });
    return matches;
}

Node* GameSession::Find(std::string_view path) const {
    const auto matches = FindAll(path);
    return matches.empty() ? nullptr : matches.front();
}

Node& GameSession::Require(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw PlaytestError(fmt::format("there is no active node {}", path));
    return *node;
}

std::string GameSession::Tree() const {
    std::string lines;
    VisitActiveNodes(Node::Stage(), [&](const Node& node, int depth) {
        lines += fmt::format("{:{}}{}\n", "", 2 * depth, DescribeNode(node));
    });
    return lines;
}

bool GameSession::IsReachable(const Node& node) {
    const Node* hit = Input::FrontHit(CentreOf(node));
    // Decoration, such as the label of a button, is reached through what it lies on.
    return hit && (hit->IsWithin(node) || (!node.catchesPointer && node.IsWithin(*hit)));
}

bool GameSession::IsDrawnOver(const Node& over, const Node& under, const std::function<bool(const Node&)>& counts) {
    DrawOrder order;
    std::optional<size_t> firstOver, lastUnder;
    const std::vector<DrawOrder::Entry>& entries = order.Collect();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Node& part = *entries[i].node;
        if (!part.graphic) continue;
        if (part.IsWithin(over)) {
            firstOver = firstOver.value_or(i);
        } else if (part.IsWithin(under) && counts(part)) {
            lastUnder = i;
        }
    }
    // The earliest part of `over` and the latest of `under` are enough: with `over` at 7 and 9 and
    // `under` at 2 and 5, 7 > 5 settles every pair. If either draws nothing, the answer is true.
    return !firstOver || !lastUnder || *firstOver > *lastUnder;
}

Node& GameSession::RequireReachable(std::string_view path) const {
    for (Node* node : FindAll(path)) {
        if (IsReachable(*node)) return *node;
    }
    // Without a match Require throws its own message, so the one below is kept for nodes that
    // exist but are not hit.
    const Node& node = Require(path);
    const Node* hit = Input::FrontHit(CentreOf(node));
    throw PlaytestError(
        fmt::format("{} is out of reach: the pointer hits {}", node.Path(), hit ? hit->Path() : "nothing"));
}

void GameSession::Tap(std::string_view path) {
    TapAt(CentreOf(RequireReachable(path)));
}

void GameSession::Drag(std::string_view fromPath, std::string_view toPath) {
    // Only the start has to be reachable; the drop goes to the centre of the first match even if
    // something lies over it.
    DragBetween(CentreOf(RequireReachable(fromPath)), CentreOf(Require(toPath)));
}

void GameSession::TapAt(Vec2 point) {
    DragBetween(point, point, 0);
}

void GameSession::DragBetween(Vec2 from, Vec2 to, double seconds) {
    Input::QueuePointerDown(from);
    Step(kFramesOfAPress);
    // Over four frames the pointer moves to 1/4, 2/4, 3/4 and 4/4 of the way, so it is at `to`
    // before it is released. Zero frames make a plain tap.
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        Input::QueuePointerMove(glm::mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Input::QueuePointerUp(to);
    Step();
}

void GameSession::Type(std::string_view text) {
    if (!Input::Focus()) throw PlaytestError("no field has the focus to type into");
    Input::QueueText(std::string(text));
    Step();
}

void GameSession::Back() {
    Input::QueueBack();
    Step();
}

void GameSession::Away(double seconds) {
    engine.SetInBackground(true);
    // The whole absence passes in one jump, followed by a single frame in the background, so a
    // long one takes no more frames than a short one.
    clock.Advance(seconds);
    engine.Frame();
    engine.SetInBackground(false);
    Step();
}

void GameSession::SetNetwork(bool online) {
    transport->isOnline = online;
}

void GameSession::ShiftClock(double seconds) {
    clock.wallAtStart += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

Offscreen& GameSession::Display() {
    if (!display) display = std::make_unique<Offscreen>();
    return *display;
}

void GameSession::Shot(const std::filesystem::path& file) {
    Display().Capture().SavePng(file);
    ++shotCount;
    VisitActiveNodes(Node::Stage(), [&](const Node& node, int) {
        const auto* label = node.Get<Text>();
        if (!label || !label->Overflows()) return;
        Faults::Report(fmt::format("{}: {:?} does not fit in {}", file.string(), label->GetText(), node.Path()));
    });
}
