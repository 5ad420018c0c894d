#pragma once

#include <functional>

class GameSession;

// A new player who does as the tutorial says, by taps and drags alone, and between its lessons buys and merges.
namespace Pupil {

// The tutorial's step.
int Step();
// The guide has something to say about the present step.
bool IsBeingTaught(const GameSession& session);

// Answers whatever lesson or dialog is up. False when there is none.
bool Obey(GameSession& session);
// Obeys and plays until `isDone`; throws at a dead end.
void FollowUntil(GameSession& session, const std::function<bool()>& isDone);
// Until the guide shows that step, or the tutorial has passed it by.
void FollowTo(GameSession& session, int step);

}  // namespace Pupil
