#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/scene/Node.h"

class InProcessTransport;
class Offscreen;

// The game did not do what a script or test expected of it.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    uint32_t seed = 1;
    // Empty for a fresh temporary folder.
    std::filesystem::path dataFolder;
    // Empty for a back end of the install's own; installs that share one find each other's accounts.
    std::filesystem::path backendFolder;
    // What is started; a test of one screen may put its own set-up here.
    std::function<void()> start = StartGame;
};

// One run of the real game without a window: on a virtual clock, against a back end in the same process, and played
// through the same input and hit testing as a player's. A process has at most one. A node is named by the end of its
// path, such as "btnOk" or "MessageBoxDialog/Content". What cannot be done throws a PlaytestError.
class GameSession : public Object {
public:
    static constexpr double kPatienceSeconds = 10;

    explicit GameSession(const SessionOptions& options = {});
    ~GameSession() override;

    // Plays the launch through as a player who has finished the tutorial and seen its offers, and stops in the lobby.
    // For a new player's launch, wait for "MainDialog" instead.
    void Launch();

    void Step(int frames = 1);
    void Wait(double seconds);
    // `what` completes "waited in vain for".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = kPatienceSeconds);
    Node& WaitFor(std::string_view path, double seconds = kPatienceSeconds);

    // Only active nodes count, in tree order.
    std::vector<Node*> FindAll(std::string_view path) const;
    Node* Find(std::string_view path) const;
    Node& Require(std::string_view path) const;
    // The active nodes with their places and texts, one a line.
    std::string Tree() const;

    // The pointer would reach the node at its centre.
    static bool IsReachable(const Node& node);
    // Each part of `over` that draws is drawn after each part of `under` that does and that `counts`.
    static bool IsDrawnOver(
        const Node& over, const Node& under,
        const std::function<bool(const Node&)>& counts = [](const Node&) { return true; });
    // Of several matches these take the first that is reachable.
    void Tap(std::string_view path);
    void Drag(std::string_view fromPath, std::string_view toPath);
    // In canvas units, whatever lies there.
    void TapAt(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to, double seconds = 0.25);
    void Type(std::string_view text);
    void Back();

    // Leaves the game in the background for that long.
    void Away(double seconds);
    void SetInBackground(bool isAway) { engine.SetInBackground(isAway); }
    void SetNetwork(bool online);
    // What lies between the game and its back end.
    InProcessTransport& Wire() { return *transport; }
    // Moves the date, without any time passing in the game.
    void ShiftClock(double seconds);

    // Made on first use: a session that draws nothing loads no pixels.
    Offscreen& Display();
    // A label that does not fit its box in the picture is a fault.
    void Shot(const std::filesystem::path& file);
    int ShotCount() const { return shotCount; }

    // The pages and e-mails that the game has asked the desktop to open.
    std::vector<std::string> openedUrls;
    VirtualClock clock;

private:
    Node& RequireReachable(std::string_view path) const;

    TemporaryFolder temporaryFolder;
    std::filesystem::path dataFolder;
    std::unique_ptr<InProcessTransport> transport;
    Engine engine;
    std::unique_ptr<Offscreen> display;
    int shotCount = 0;
};
