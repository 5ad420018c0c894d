#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class TweenState;

enum class LoopMode { Restart, Yoyo };

// A handle to a running animation, made by the functions of Tweens.h. The animation plays on game time from the next
// update, reads its starting values when it begins, and dies with its target. The handle goes false when the
// animation is over, and using it then does nothing; it need not be kept.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    explicit operator bool() const { return Live() != nullptr; }
    bool IsPlaying() const;

    // A single tween starts out with OutQuad, a sequence with Linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // The object that the tween dies with, and by which Tweens::Kill finds it.
    Tween SetTarget(const Object& target) const;
    // Keeps the tween when it has completed, so that it can be restarted.
    Tween KeepWhenComplete() const;
    // Each replaces the earlier callback.
    Tween OnUpdate(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    void Pause() const;
    void Play() const;
    // Plays again from the starting values that it read the first time.
    void Restart() const;
    // Ends the tween where it is, without its completion.
    void Kill() const;
    // Jumps to the end and runs the completion.
    void Complete() const;

protected:
    friend class Sequence;

    TweenState* Live() const;

private:
    Ref<TweenState> state;
};

// Tweens and callbacks on one time line. A tween that joins a sequence is played, paused and killed only with it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // At the end; together with what was appended last; at a time from the start.
    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> action) const;
    Sequence InsertCallback(float time, Action<> action) const;
};
