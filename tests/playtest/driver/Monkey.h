#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

class GameSession;
class Node;

// A player without a plan. It taps and drags what it can reach, by preference what it has tried least, and now and then
// presses back, walks away, pulls the cable or skips a day. When it has not seen the lobby for a while it calms down
// and looks for the way back; if there is none, it is stuck.
class Monkey : public Object {
public:
    // Its own dice, so that its whims do not draw on the game's.
    Monkey(GameSession& session, uint32_t seed);

    // Has the game skip the tutorial, and gives the player some trophies and a little to spend. Call it before the
    // first frame.
    void StartAsVeteran();
    // Plays for at least that long and ends in the lobby, or stuck. A balance below zero is a fault.
    void Play(double seconds);

    bool IsStuck() const { return isStuck; }
    const std::set<std::string>& DialogsSeen() const { return dialogsSeen; }
    int MoveCount() const { return moveCount; }

private:
    struct Whim {
        float weight;
        void (Monkey::*act)();
    };
    struct Target {
        std::string path;
        Vec2 point{};
    };

    void Move();
    void FindWayHome();
    void CheckAfterMove();
    void Note(std::string move);
    void PrintLastMoves(std::string_view heading);

    // Something that the pointer reaches, drawn by its appeal; failing that, any place.
    Target Aim(const std::function<float(const Node&)>& appeal);
    Target AimAtControl();
    Target AimAtDraggable();
    std::optional<Vec2> ReachablePointOf(const Node& node);
    Vec2 PointIn(const Rect& area);
    bool Chance(float share) { return random.Value() < share; }

    void Tap();
    void TapTwice();
    void TapTwoThings();
    void TapAnywhere();
    void Drag();
    void DragInterrupted();
    void Back();
    void Type();
    void SeekBattle();
    void Fight();
    void Idle();
    void WalkAway();
    void PullCable();
    void SkipDay();

    GameSession& session;
    RandomGenerator random;
    // How often each control has been tapped.
    std::map<std::string, int> taps;
    std::set<std::string> dialogsSeen;
    std::deque<std::string> lastMoves;
    int moveCount = 0;
    int faultsSeen = 0;

    // In seconds played.
    double lastHome = 0;
    double outageEnd = 0;
    // Decided in the lobby: the next battle is played to be won, without giving up or walking away.
    bool isEarnest = false;
    bool isHomesick = false;
    bool isStuck = false;
};
