#pragma once

#include <string>

#include "engine/core/Ref.h"

class BehaviourTree;
class Fighter;

// The pace of one computer player. After a hesitation it makes four quick moves, which put its first dice on the
// board, and then one move every `Operate` seconds of its skill record.
class AITick : public Object {
public:
    explicit AITick(Fighter& fighter);

    // Gives the fighter's tree fresh tasks.
    void Start();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

private:
    void SetPaused(bool isPause);
    void BehaviorTick();
    std::string FirstKey() const { return timerId + "_first"; }
    std::string LoopKey() const { return timerId + "_loop"; }

    Ref<BehaviourTree> bt;
    float tickInterval = 0;
    std::string timerId;
};
